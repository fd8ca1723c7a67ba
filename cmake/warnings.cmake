# One warning set for every target we own; third-party headers come in as SYSTEM.
function(marionette_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                         -Wno-missing-field-initializers)
  if(MARIONETTE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
