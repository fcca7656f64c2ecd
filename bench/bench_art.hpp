#pragma once
// Art for the benchmarks, written to a temporary folder: SVG rooms in the game's style
// (flat walls, outlined furniture, a few gradients), as heavy as a finished view.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// A 720 x 1280 drawing with `pieces` outlined shapes over a gradient wall and floor.
inline std::string roomSvg(int pieces, int seed) {
    std::ostringstream s;
    s << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">)svg"
      << R"svg(<defs><linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">)svg"
      << R"svg(<stop offset="0" stop-color="#f6e3c9"/><stop offset="1" stop-color="#e9c9a3"/></linearGradient>)svg"
      << R"svg(<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6d5"/>)svg"
      << R"svg(<stop offset="1" stop-color="#fff6d5" stop-opacity="0"/></radialGradient></defs>)svg"
      << R"svg(<rect width="720" height="900" fill="url(#wall)"/><rect y="900" width="720" height="380" fill="#b98a5e"/>)svg";
    unsigned v = unsigned(seed) * 2654435761u + 1;
    auto next = [&](int range) {
        v = v * 1664525u + 1013904223u;
        return int((v >> 8) % unsigned(range));
    };
    for (int i = 0; i < pieces; ++i) {
        int x = next(620), y = next(1180), w = 40 + next(160), h = 40 + next(200);
        s << "<g stroke=\"#5b3a24\" stroke-width=\"4\" stroke-linejoin=\"round\">";
        if (i % 3 == 0)
            s << "<circle cx=\"" << x + w / 2 << "\" cy=\"" << y + h / 2 << "\" r=\"" << w / 2 << "\" fill=\"#9fc5b0\"/>";
        else if (i % 3 == 1)
            s << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"" << h
              << "\" rx=\"12\" fill=\"#d98c6a\"/>";
        else
            s << "<path d=\"M" << x << " " << y + h << " Q" << x + w / 2 << " " << y - h / 3 << " " << x + w << " "
              << y + h << " Z\" fill=\"#f2c14e\"/>";
        s << "</g>";
    }
    s << R"svg(<circle cx="160" cy="200" r="140" fill="url(#lamp)"/></svg>)svg";
    return s.str();
}

// A folder that is removed when the benchmark ends.
class TempAssets {
public:
    TempAssets() : dir_(std::filesystem::temp_directory_path() / ("maple-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_ / "art");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes art/<name>.svg and returns its path below the folder.
    std::string addRoom(const std::string& name, int pieces, int seed) {
        std::string rel = "art/" + name + ".svg";
        std::ofstream(dir_ / rel) << roomSvg(pieces, seed);
        return rel;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace bench
