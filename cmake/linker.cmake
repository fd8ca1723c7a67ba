# lld links the forty test and benchmark executables (each with the whole game) about
# four times as fast as the default ld.bfd. -DMARIONETTE_LLD=OFF keeps the default.
option(MARIONETTE_LLD "Link with lld" ON)
if(MARIONETTE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld MARIONETTE_HAVE_LLD)
  if(MARIONETTE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  else()
    message(STATUS "lld not found: linking with the default linker")
  endif()
endif()
