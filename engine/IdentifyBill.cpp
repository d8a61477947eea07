/*
 * Runs one identification against the engine's current state and returns its outcome through plain
 * pointers and a status code. The bill is measured first, its corners are matched only if the size
 * check passed, and a trace of the measurement is filled last if the caller gave one.
 */
#include "engine/Engine.h"
#include "engine/Matching.h"
#include "engine/Measurement.h"

namespace {

void FillTrace(const BillMeasurement& m, const EngineParams& params, IdentifyTrace& trace) {
    trace.region = m.region;
    trace.sampled = m.passedSizeCheck;
    const int cells = params.gridwidth > 0 && params.gridheight > 0 ? params.gridwidth * params.gridheight : 0;
    for (int k = 0; k < 4; ++k) {
        const CornerSample& s = m.samples[k];
        SampleTrace& t = trace.samples[k];
        t.corner = k;
        t.red = s.red;
        t.green = s.green;
        t.blue = s.blue;
        // Grid cells are copied only when they were sampled and their number is within
        // kMaxGridCells; otherwise the grid is emptied, so a reused trace keeps no cells of an
        // earlier bill.
        if (m.passedSizeCheck && cells <= kMaxGridCells)
            t.grid.assign(s.grid, s.grid + cells);
        else
            t.grid.clear();
    }
}

}  // namespace

int IdentifyBill(std::uint8_t* image, int isColour, int resolution, int width, int height, std::int32_t* id,
                 std::int32_t* side, std::int32_t* orient, std::int32_t* confidence, IdentifyTrace* trace) {
    const EngineState& state = CurrentEngineState();
    BillMeasurement measured;
    MeasureBill(state.params, state.darkPixelCount, image, isColour, resolution, width, height, measured);
    *confidence = 0;
    // On a failed size check -1 is returned with confidence 0, and id, side and orient are not
    // written here.
    int status = -1;
    if (measured.passedSizeCheck) {
        MatchCorners(measured.samples.data(), state.models.Head(), state.params, id, side, orient, confidence);
        status = 0;
    }
    if (trace) FillTrace(measured, state.params, *trace);
    return status;
}

int IdentifyBill(std::uint8_t* image, int isColour, int resolution, int width, int height, std::int32_t* id,
                 std::int32_t* side, std::int32_t* orient, std::int32_t* confidence) {
    return IdentifyBill(image, isColour, resolution, width, height, id, side, orient, confidence, nullptr);
}
