#pragma once

#include "engine/text/fonts.h"

namespace engine {

/// Every letter is a full square of one em, and lines break after blanks. Only ASCII exists.
class BlockFonts : public Fonts {
public:
    int shaped = 0;
    int rasterised = 0;

    std::vector<Cluster> Shape(std::u32string_view line) override {
        ++shaped;
        std::vector<Cluster> clusters;
        for (const char32_t letter : line) clusters.push_back({1, 1, letter > 127});
        return clusters;
    }

    std::vector<int> LineBreaks(std::u32string_view line) override {
        std::vector<int> breaks;
        for (int at = 1; at < static_cast<int>(line.size()); ++at) {
            if (line[at - 1] == U' ') breaks.push_back(at);
        }
        return breaks;
    }

    Coverage Rasterise(std::u32string_view cluster, int pixels) override {
        ++rasterised;
        const auto area = static_cast<std::size_t>(pixels) * pixels;
        Coverage coverage{0, pixels, pixels, pixels, std::vector<std::uint8_t>(area, 255)};
        if (cluster.size() == 1 && pictures.find(cluster[0]) != std::u32string::npos) {
            for (std::size_t pixel = 0; pixel < area; ++pixel) coverage.colours.insert(coverage.colours.end(), kRed);
        }
        return coverage;
    }

    /// Letters that are red pictures, as emoji are pictures in colours of their own.
    std::u32string pictures;
    static constexpr std::initializer_list<std::uint8_t> kRed{200, 0, 0};
};

}  // namespace engine
