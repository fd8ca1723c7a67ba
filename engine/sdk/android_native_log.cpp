// Built for Android only: elsewhere this file compiles to nothing.
#if defined(__ANDROID__)
#include "engine/sdk/android_native_log.h"

#include <algorithm>

namespace engine {

namespace {
// Process-wide, and null until setJavaVm runs; callStatic drops messages while it is null.
JavaVM* javaVm = nullptr;
}

void AndroidNativeLog::setJavaVm(JavaVM* vm) { javaVm = vm; }

void AndroidNativeLog::callStatic(const std::string& className, const std::string& method, const std::string& tag,
                                  const std::string& message) {
  if (!javaVm) return;
  JNIEnv* env = nullptr;
  // GetEnv looks up the calling thread's environment without attaching the thread, so a message
  // from an unattached thread is dropped.
  if (javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) return;
  std::string internalName = className;
  // FindClass wants slashes: "com.example.Logger" becomes "com/example/Logger".
  std::replace(internalName.begin(), internalName.end(), '.', '/');
  jclass cls = env->FindClass(internalName.c_str());
  if (!cls) {
    // A failed lookup leaves a Java exception pending, which must be cleared before further
    // ordinary JNI calls.
    env->ExceptionClear();
    return;
  }
  jmethodID id = env->GetStaticMethodID(cls, method.c_str(), "(Ljava/lang/String;Ljava/lang/String;)V");
  if (id) {
    jstring jTag = env->NewStringUTF(tag.c_str());
    jstring jMessage = env->NewStringUTF(message.c_str());
    env->CallStaticVoidMethod(cls, id, jTag, jMessage);
    if (env->ExceptionCheck()) env->ExceptionClear();
    // Local references otherwise last until control returns to Java, so repeated logging from one
    // long native call would pile them up.
    env->DeleteLocalRef(jMessage);
    env->DeleteLocalRef(jTag);
  } else {
    env->ExceptionClear();
  }
  // The class handle is released after every call.
  env->DeleteLocalRef(cls);
}

}  // namespace engine
#endif
