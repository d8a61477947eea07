#include "engine/ModelMaking.h"

#include <cstdio>
#include <memory>

#include "engine/Measurement.h"
#include "engine/ModelFile.h"

namespace {

int GridCells(const ModelHeader& h) {
    if (h.gridwidth <= 0 || h.gridheight <= 0) return 0;
    const int cells = h.gridwidth * h.gridheight;
    return cells <= kMaxGridCells ? cells : 0;
}

// The parameters LoadModels would set from this header.
EngineParams ParamsFrom(const ModelHeader& h) {
    EngineParams p;
    p.billwidth = h.billwidth < 0 ? static_cast<std::int16_t>(-h.billwidth) : h.billwidth;
    p.sizecheck = h.billwidth < 0 ? 0 : 1;
    p.billheight = h.billheight;
    p.corners = h.corners;
    p.gridwidth = h.gridwidth;
    p.gridheight = h.gridheight;
    p.colour = h.colour;
    p.threshold = h.threshold;
    p.maxmismatch = ComputeMaxMismatch(p);
    return p;
}

void Put16(std::uint8_t* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

void Put32(std::uint8_t* p, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::array<ModelRecord, 4>> MakeModelRecords(const ModelHeader& header, std::uint8_t* image,
                                                           int isColour, int resolution, int width, int height,
                                                           std::int32_t id, std::uint8_t side, std::uint8_t orient) {
    const int cells = GridCells(header);
    if (cells == 0) return std::nullopt;
    const EngineParams params = ParamsFrom(header);
    BillMeasurement measured;
    MeasureBill(params, MakeDarkPixelCount(), image, isColour, resolution, width, height, measured);
    if (!measured.passedSizeCheck) return std::nullopt;

    std::array<ModelRecord, 4> records;
    for (int k = 0; k < 4; ++k) {
        const CornerSample& s = measured.samples[k];
        ModelRecord& r = records[k];
        r.id = id;
        r.red = s.red;
        r.green = s.green;
        r.blue = s.blue;
        r.corner = static_cast<std::uint8_t>(k);
        r.side = side;
        r.orient = orient;
        r.grid.assign(s.grid, s.grid + cells);
    }
    return records;
}

bool WriteModelFile(const std::string& path, const ModelHeader& h, std::span<const ModelRecord> records) {
    const int cells = GridCells(h);
    if (cells == 0) return false;
    for (const ModelRecord& r : records)
        if (r.grid.size() != static_cast<std::size_t>(cells)) return false;

    std::unique_ptr<std::FILE, FileCloser> file{std::fopen(path.c_str(), "wb")};
    if (!file) return false;
    bool ok = std::fprintf(file.get(), "%d %d %d %d %d %d %d %d\r\n", kModelTag, h.billwidth, h.billheight, h.corners,
                           h.gridwidth, h.gridheight, h.colour, h.threshold) > 0;
    for (const ModelRecord& r : records) {
        if (!ok) break;
        std::uint8_t head[24] = {};  // link and grid slots and the reserved bytes stay zero
        Put32(head + 4, r.id);
        Put16(head + 8, r.red);
        Put16(head + 10, r.green);
        Put16(head + 12, r.blue);
        head[14] = r.corner;
        head[15] = r.side;
        head[16] = r.orient;
        ok = std::fwrite(head, 1, sizeof head, file.get()) == sizeof head &&
             std::fwrite(r.grid.data(), 1, r.grid.size(), file.get()) == r.grid.size();
    }
    ok = std::fclose(file.release()) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}
