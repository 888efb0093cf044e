#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::pictures {

// One picture of the game: the sprite name it is drawn for, how it is made and its fields
// ("size=128x96 fill=Gold emoji=1F451"), as one line of the picture table.
struct PictureRow {
    std::string name;
    std::string kind;
    std::map<std::string, std::string, std::less<>> fields;
    int width = 0;
    int height = 0;
    int line = 0;

    std::string field(std::string_view key, std::string_view fallback = {}) const;
};

// The table's rows in file order; a bad line is reported in `errors` and left out.
std::vector<PictureRow> readPictureTable(std::istream& in, std::vector<std::string>& errors);
std::vector<PictureRow> readPictureTable(const std::filesystem::path& file, std::vector<std::string>& errors);

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// The game's palette, read from the header the scenes use, so that code and pictures share one set
// of colours: every `kNameColor{r, g, b, a}` becomes "Name".
std::map<std::string, Rgba, std::less<>> readPalette(const std::filesystem::path& header);

} // namespace paw::pictures
