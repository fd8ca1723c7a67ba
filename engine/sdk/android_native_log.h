#pragma once
// The native log on Android: the static Java method is called through JNI on the
// calling thread, which must be attached to the virtual machine (the main thread is).
// Compiled only for Android; the application hands over its JavaVM at load time.
#if defined(__ANDROID__)
#include <jni.h>

#include "engine/sdk/native_log.h"

namespace engine {

class AndroidNativeLog final : public INativeLog {
 public:
  // Called from JNI_OnLoad with the process's virtual machine.
  static void setJavaVm(JavaVM* vm);

  void callStatic(const std::string& className, const std::string& method, const std::string& tag,
                  const std::string& message) override;
};

}  // namespace engine
#endif
