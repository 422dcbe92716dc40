// A content folder may hold a language's own versions of its pictures in a subfolder (the
// pictures with words, under the same names); for that language the subfolder is searched just
// before its folder, so whatever a folder does not translate still comes from the folder itself.
#pragma once

#include <string>
#include <vector>

namespace platform {

constexpr int kKoreanLanguage = 8;

// The subfolder of a language ("ko" for Korean), empty for a language without one.
std::string languageLayer(int languageCode);
// The folders in search order, each led by its subfolder for the language where it has one.
std::vector<std::string> withLanguageLayers(const std::vector<std::string>& dirs, int languageCode);

}  // namespace platform
