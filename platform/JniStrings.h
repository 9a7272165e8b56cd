// Text between the library (UTF-8) and a Java VM, whose string functions speak "modified UTF-8":
// NUL as C0 80 and every character above U+FFFF as two 3-byte surrogates.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// For NewStringUTF: characters above U+FFFF become surrogate pairs, NUL becomes C0 80, and a byte
// that starts no valid UTF-8 sequence becomes U+FFFD, so the VM never sees a malformed string.
std::string Utf8ToJava(std::string_view utf8);

// From GetStringUTFChars: surrogate pairs are joined into 4-byte sequences, NUL is dropped (the
// game keeps C strings), and a lone surrogate or a malformed byte becomes U+FFFD. Plain UTF-8
// passes unchanged.
std::string JavaToUtf8(std::string_view modified);

} // namespace plat
