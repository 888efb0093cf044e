/*
 * Turns two text files into data for the drawing tool: the picture table into checked rows, and a
 * C++ header into named colours. The path overload opens the table and hands the stream to the
 * other overload, which parses it line by line and collects messages in `errors` rather than
 * throwing. A returned row has a name, a kind and a size within bounds, so later steps need not
 * test for these.
 */
#include "tools/pictures/PictureTable.hpp"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace paw::pictures {

std::string PictureRow::field(std::string_view key, std::string_view fallback) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string(fallback) : it->second;
}

std::vector<PictureRow> readPictureTable(std::istream& in, std::vector<std::string>& errors) {
    std::vector<PictureRow> rows;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // The cut comes before the split into words, so a '#' inside a field value also ends the
        // line there.
        if (auto hash = text.find('#'); hash != std::string::npos) text.resize(hash);
        std::istringstream words(text);
        PictureRow row;
        row.line = number;
        if (!(words >> row.name)) continue;
        const auto fail = [&](const std::string& why) {
            errors.push_back("line " + std::to_string(number) + " (" + row.name + "): " + why);
        };
        if (!(words >> row.kind)) {
            fail("no kind");
            continue;
        }
        bool good = true;
        for (std::string word; words >> word;) {
            auto equals = word.find('=');
            if (equals == std::string::npos || equals == 0) {
                fail("not key=value: " + word);
                good = false;
                break;
            }
            // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c"; a key given twice
            // keeps the later value.
            row.fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
        const std::string size = row.field("size");
        // "128x96" converts two numbers and passes; "128" or a missing size converts fewer and is
        // refused. `good` guards this check and the next, so a row reports one error at most.
        if (good && (std::sscanf(size.c_str(), "%dx%d", &row.width, &row.height) != 2 || row.width < 1 ||
                     row.height < 1 || row.width > 2048 || row.height > 2048)) {
            fail("size=WxH between 1 and 2048 is needed");
            good = false;
        }
        // A name is a path under the sprites' folder: nothing may lead out of it.
        if (good && (row.name.find("..") != std::string::npos || row.name.front() == '/')) {
            fail("the name leaves the sprites' folder");
            good = false;
        }
        if (good) rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PictureRow> readPictureTable(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back("cannot read " + file.string());
        return {};
    }
    return readPictureTable(in, errors);
}

std::map<std::string, Rgba, std::less<>> readPalette(const std::filesystem::path& header) {
    std::ifstream in(header);
    std::ostringstream text;
    // A header that cannot be opened leaves the text empty, and so the palette too.
    text << in.rdbuf();
    const std::string source = text.str();
    static const std::regex colour(
        R"(k(\w+)Color\{\s*([0-9.]+)f?\s*,\s*([0-9.]+)f?\s*,\s*([0-9.]+)f?\s*,\s*([0-9.]+)f?\s*\})");
    std::map<std::string, Rgba, std::less<>> palette;
    for (std::sregex_iterator it(source.begin(), source.end(), colour), end; it != end; ++it)
        palette[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), std::stod((*it)[5])};
    return palette;
}

} // namespace paw::pictures
