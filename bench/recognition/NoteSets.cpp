// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/recognition/NoteSets.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "synth/NoteFamily.h"
#include "synth/NotePage.h"
#include "synth/Random.h"
#include "tools/PictureFile.h"

#include <QImage>
#include <QString>

namespace bench {
namespace {

// Supplies the notes to be measured from two sources behind one interface: picture files listed in
// a manifest, and notes drawn by the synth library. A set is filled once, by Load or Make, before
// LoadPictureSet or MakeFamilySet hands it out, and is only read after that. Each face carries an
// index, source, into a vector private to its set: the decoded pictures in one, the series numbers
// in the other. Scan follows that index to lay the face on the glass, so faces and vector must
// grow together.
bool IsFolder(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Rounded to the nearest: 120 mm is 472.44 hundredths of an inch and becomes 472.
int Hundredths(double millimetres) { return static_cast<int>(std::lround(millimetres * 100 / 25.4)); }

// A depth of 24 is taken as three bytes a pixel, and any other depth as one bit a pixel in rows
// padded to whole bytes.
NoteScan FromImage(const imagefile::ScanImageData& image) {
    NoteScan scan;
    scan.colour = image.depth == 24;
    scan.resolution = image.resolution;
    scan.width = image.width;
    scan.height = image.height;
    const std::size_t rowBytes =
        scan.colour ? static_cast<std::size_t>(scan.width) * 3 : (static_cast<std::size_t>(scan.width) + 7) / 8;
    // Copied, so the scan owns its pixels and outlives the image; the buffer must hold rowBytes
    // times the height.
    scan.pixels.assign(image.buffer.get(), image.buffer.get() + rowBytes * scan.height);
    return scan;
}

// Pictures, references and faces have one entry per manifest row used, in the same order; sizes
// have one per denomination.
class PictureSet : public NoteSet {
public:
    std::string Name() const override { return m_name; }
    const std::vector<PictureReference>& Pictures() const override { return m_references; }
    const std::map<std::int32_t, NoteSize>& Sizes() const override { return m_sizes; }
    const std::vector<NoteFace>& Faces() const override { return m_faces; }

    // The seed goes unused: the picture is fixed, and what varies between scans comes with the
    // placement.
    NoteScan Scan(const NoteFace& face, const modelmaking::Placement& placement, const modelmaking::Glass& strip,
                  std::uint32_t) const override {
        // The strip is shared by notes of all sizes, so a copy takes this note's own size, and the
        // caller's strip stays as it was.
        modelmaking::Glass glass = strip;
        glass.billWidth = m_sizes.at(face.id).width;
        glass.billHeight = m_sizes.at(face.id).height;
        return FromImage(modelmaking::RenderOnGlass(m_pictures[face.source], glass, placement));
    }

    bool Load(const std::string& folder, std::string& reason) {
        m_name = "pictures in " + folder;
        std::ifstream manifest(folder + "/MANIFEST.tsv");
        if (!manifest) {
            reason = folder + "/MANIFEST.tsv cannot be read";
            return false;
        }
        std::string line;
        std::getline(manifest, line);  // the column names
        while (std::getline(manifest, line)) {
            std::vector<std::string> fields;
            std::stringstream row(line);
            for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
            // Blank and short rows are passed over without an error. getline gives no field after
            // a trailing tab, so a row whose sixth column is empty counts five and is passed over
            // too.
            if (fields.size() < 6) continue;
            // Plain file names only: the manifest names files in its own folder.
            if (fields[0].empty() || fields[0].find('/') != std::string::npos || fields[0][0] == '.') {
                reason = "MANIFEST.tsv names '" + fields[0] + "', not a file of its folder";
                return false;
            }
            const std::int32_t id = std::atoi(fields[1].c_str());
            // Whatever is not exactly "front" counts as the back, side 1.
            const int side = fields[2] == "front" ? 0 : 1;
            const std::string path = folder + "/" + fields[0];
            std::optional<modelmaking::Picture> picture = tools::LoadPicture(path, reason);
            if (!picture) {
                reason = path + ": " + reason;
                return false;
            }
            m_pictures.push_back(std::move(*picture));
            m_references.push_back({path, id, side});
            // The index is that of the picture pushed just above, so the picture has to go in
            // first.
            m_faces.push_back({id, side, fields[0], m_pictures.size() - 1});
            // emplace keeps the first size seen for a denomination; later rows of the same id,
            // such as its other side, do not change it.
            m_sizes.emplace(
                id, NoteSize{Hundredths(std::atof(fields[4].c_str())), Hundredths(std::atof(fields[5].c_str()))});
        }
        // A manifest with nothing but column names, or with no full row, counts as a failure.
        if (m_pictures.empty()) reason = "MANIFEST.tsv lists no picture";
        return !m_pictures.empty();
    }

private:
    std::string m_name;
    std::vector<modelmaking::Picture> m_pictures;
    std::vector<PictureReference> m_references;
    std::vector<NoteFace> m_faces;
    std::map<std::int32_t, NoteSize> m_sizes;
};

// The bound is one above the divisor, so a draw of 1'000'000 gives exactly 1.0.
double Unit(synth::SplitMix64& random) { return random.Below(1'000'001) / 1'000'000.0; }

// The pictures are of new notes cut a little unevenly, as a user crops them; the notes
// scanned are others of the same faces, worn as much as the seed says.
class FamilySet : public NoteSet {
public:
    std::string Name() const override { return "synthetic " + synth::RealisticNotes().name; }
    const std::vector<PictureReference>& Pictures() const override { return m_references; }
    const std::map<std::int32_t, NoteSize>& Sizes() const override { return m_sizes; }
    const std::vector<NoteFace>& Faces() const override { return m_faces; }

    NoteScan Scan(const NoteFace& face, const modelmaking::Placement& placement, const modelmaking::Glass& strip,
                  std::uint32_t seed) const override {
        synth::PageOptions o;
        o.colour = strip.colour;
        o.resolution = strip.resolution;
        // The strip is in hundredths of an inch: 900 at 300 dpi is 900 * 300 / 100 = 2700 pixels.
        // Multiplying first keeps the integer division from losing the fraction.
        o.pageWidth = strip.pageWidth * o.resolution / 100;
        o.pageHeight = strip.pageHeight * o.resolution / 100;
        // Offsets are in inches and are rounded to whole pixels here: 0.10 at 300 dpi is 30.
        o.offsetX = static_cast<int>(std::lround(placement.offsetX * o.resolution));
        o.offsetY = static_cast<int>(std::lround(placement.offsetY * o.resolution));
        o.skewDegrees = placement.skewDegrees;
        o.brightness = placement.brightness;
        o.noise = placement.noise;
        o.seed = placement.seed;
        o.denomination = face.id;
        o.side = face.side;
        o.orient = placement.turned ? 1 : 0;
        // The constant fills the upper half and the seed the lower, so each seed starts its own
        // sequence, apart from the one Make uses.
        synth::SplitMix64 random(0x7E55E7Aull << 32 | seed);
        // The wear lies between 0.1 and 0.7, against 0.02 for the pictures in Make. Braces
        // evaluate left to right, so the wear is drawn before the note's own seed.
        const synth::NoteLook look{m_series[face.source], 0.1 + 0.6 * Unit(random),
                                   static_cast<std::uint32_t>(random.Next())};
        synth::Page page = synth::RenderNotePage(synth::RealisticNotes(), look, o);
        return {std::move(page.pixels), page.colour, page.resolution, page.width, page.height};
    }

    bool Make(const std::string& folder, std::string& reason) {
        const synth::NoteFamily& family = synth::RealisticNotes();
        // A fixed start makes the same pictures on each run. All draws come from this one
        // sequence, so adding a denomination or a draw changes every picture after it.
        synth::SplitMix64 random(0xC409);
        for (const synth::NoteDenomination& d : family.denominations) {
            m_sizes.emplace(d.id, NoteSize{d.width, d.height});
            for (int side : {0, 1})
                for (int series = 0; series < d.series; ++series) {
                    // Cut within a fiftieth of an inch of each edge, inside or out.
                    const auto cut = [&] { return (Unit(random) - 0.5) * 0.04; };
                    // Four separate draws, one per edge, in the order written.
                    const synth::PictureCrop crop{cut(), cut(), cut(), cut()};
                    const synth::Page picture = synth::RenderNotePicture(
                        family, d.id, side, {series, 0.02, static_cast<std::uint32_t>(random.Next())}, 300, crop);
                    // The back of denomination 5 in series 1 becomes "5-back-series2.png"; series
                    // 0 has no suffix.
                    const std::string name =
                        std::to_string(d.id) + (side == 0 ? "-front" : "-back") + (series ? "-series2" : "") + ".png";
                    // QImage wraps the pixels without copying, so picture must outlive it. The row
                    // length is given because QImage otherwise expects rows aligned to four bytes.
                    const QImage image(picture.pixels.data(), picture.width, picture.height,
                                       static_cast<qsizetype>(picture.BytesPerRow()), QImage::Format_RGB888);
                    if (!image.save(QString::fromStdString(folder + "/" + name))) {
                        reason = folder + "/" + name + " could not be written";
                        return false;
                    }
                    m_references.push_back({folder + "/" + name, d.id, side});
                    m_series.push_back(series);
                    // Pushed after the series, so that size() - 1 is the series' index; Scan reads
                    // it back through source.
                    m_faces.push_back({d.id, side, name, m_series.size() - 1});
                }
        }
        return true;
    }

private:
    std::vector<PictureReference> m_references;
    std::vector<NoteFace> m_faces;
    // One entry per face: the series to print when that face is scanned.
    std::vector<int> m_series;
    std::map<std::int32_t, NoteSize> m_sizes;
};

}  // namespace

std::optional<std::string> RealNotesFolder() {
    // An empty variable counts as unset. One that is set but names no folder gives nothing, and
    // the search below is not tried.
    if (const char* given = std::getenv("NOTARO_REAL_NOTES"); given && *given)
        return IsFolder(given) ? std::optional<std::string>(given) : std::nullopt;
    // Beside the checkout, or beside a folder that holds it (a worktree's).
    std::string folder = NOTARO_SOURCE_DIR;
    // Cuts one component a pass: from /home/u/src it tries /home/u, then /home, and stops when
    // nothing is left, so the root itself is not tried.
    while (folder.size() > 1) {
        folder = folder.substr(0, folder.find_last_of('/'));
        if (folder.empty()) break;
        const std::string candidate = folder + "/shared/data/banknotes-eur";
        if (IsFolder(candidate)) return candidate;
    }
    return std::nullopt;
}

std::unique_ptr<NoteSet> LoadPictureSet(const std::string& folder, std::string& reason) {
    auto set = std::make_unique<PictureSet>();
    // On failure the partly filled set is destroyed here, and reason tells why.
    if (!set->Load(folder, reason)) return nullptr;
    return set;
}

// The folder must exist already. The pictures stay in it after this returns, because the set's
// references name them by path.
std::unique_ptr<NoteSet> MakeFamilySet(const std::string& folder, std::string& reason) {
    auto set = std::make_unique<FamilySet>();
    if (!set->Make(folder, reason)) return nullptr;
    return set;
}

}  // namespace bench
