#pragma once

// The system's protobuf library is built without ThreadSanitizer, but this header adds two members to every map field
// when it sees the sanitizer's macro. Our code would then disagree with the library on where a map field keeps its
// arena, entries and state, and the library's own map code would crash on the first message with a map in it. So the
// header is read as the library was built, and the sanitizer's macro is restored for everything that follows.

#pragma push_macro("__SANITIZE_THREAD__")
#undef __SANITIZE_THREAD__
#include_next <google/protobuf/map_field.h>
#pragma pop_macro("__SANITIZE_THREAD__")
