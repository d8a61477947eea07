// SPDX-License-Identifier: GPL-3.0-or-later
#include "recognition/FeatureFileMaking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "features/Extraction.h"
#include "features/FeatureFile.h"

namespace recognition {
namespace {

// Sizes alone are read without the views' resolution; any valid one serves.
constexpr int kSizesOnlyResolution = 300;

// The fewest inliers a fit can have at all; the lowest limit there is.
constexpr int kFewestFitted = 8;

TrialPoint PointOf(const features::BillMatch& match) {
    return {match.inliers, match.margin, match.spread, match.scaleDeparture};
}

// The limits the trials are weighed under: every candidate counts, so the limits can be chosen.
features::MatchLimits OpenLimits() {
    features::MatchLimits open;
    open.fewestInliers = 0;
    open.fewestMargin = 0;
    open.fewestSpread = 0;
    open.sureInliers = 0;
    open.sureMargin = 0;
    return open;
}

// Candidate limits tried between each two neighbouring values the trials reached.
constexpr int kGapSteps = 8;

// Just above a value, as a stored limit can hold it.
float Above(double value) { return std::nextafter(static_cast<float>(value), std::numeric_limits<float>::max()); }

}  // namespace

bool Accepts(const features::AcceptLimits& limits, const TrialPoint& point) {
    return point.inliers >= limits.fewestInliers && point.margin >= limits.fewestMargin &&
           point.spread >= limits.fewestSpread && point.scaleDeparture <= limits.scaleTolerance;
}

features::AcceptLimits LimitsFromTrials(const std::vector<TrialPoint>& right,
                                        const std::vector<TrialPoint>& impostors) {
    features::AcceptLimits chosen;
    // Without an impostor, nothing tells how little evidence is too little: limits chosen
    // from the right answers alone would fall to the least a fit can have.
    if (impostors.empty()) return chosen;
    chosen.scaleTolerance = static_cast<float>(features::MatchLimits{}.scaleTolerance);
    for (const TrialPoint& r : right) chosen.scaleTolerance = std::max(chosen.scaleTolerance, Above(r.scaleDeparture));
    // Candidates for each limit: every value a trial reached, just above it, and steps
    // (geometric) between each two neighbours. An answer needs at least the inliers half
    // the impostors reach (a margin over few inliers means little) and more than any
    // other bill's.
    std::vector<int> impostorInliers;
    std::vector<double> impostorSpreads;
    for (const TrialPoint& i : impostors) {
        impostorInliers.push_back(i.inliers);
        impostorSpreads.push_back(i.spread);
    }
    std::sort(impostorInliers.begin(), impostorInliers.end());
    std::sort(impostorSpreads.begin(), impostorSpreads.end());
    const int fewest = std::max(kFewestFitted, impostorInliers[impostors.size() / 2]);
    // ... and inliers spread at least as far over the bill as half the impostors' are: not
    // bunched in a seal or a border that other bills share.
    const double narrowest = impostorSpreads[impostors.size() / 2];
    chosen.fewestSpread = static_cast<float>(narrowest);
    std::vector<double> inliers{static_cast<double>(fewest)}, margins{Above(1)};
    for (const auto* points : {&right, &impostors})
        for (const TrialPoint& p : *points) {
            if (p.inliers >= fewest) inliers.push_back(p.inliers + 1);
            if (p.margin > 1) margins.push_back(Above(p.margin));
        }
    for (auto* values : {&inliers, &margins}) {
        std::sort(values->begin(), values->end());
        values->erase(std::unique(values->begin(), values->end()), values->end());
        const std::size_t n = values->size();
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const double a = std::max((*values)[k], 1e-3), b = (*values)[k + 1];
            for (int step = 1; step < kGapSteps; ++step)
                values->push_back(a * std::pow(b / a, double(step) / kGapSteps));
        }
    }
    for (double& f : inliers) f = std::ceil(f);
    std::sort(inliers.begin(), inliers.end());
    inliers.erase(std::unique(inliers.begin(), inliers.end()), inliers.end());
    // Of the limits that accept no impostor and name the most left-out references, those
    // farthest from both: the least, over impostors, of how far (as a ratio) the limit
    // that keeps each out lies above it, and over the references named, of how far each
    // lies above both limits.
    const auto ratio = [](double a, double b) {
        if (a <= 0) return -1e18;  // a limit of nothing keeps nothing out
        return b > 0 ? std::log(a / b) : 1e18;
    };
    int mostNamed = -1;
    double widest = -1e18;
    for (const double f : inliers)
        for (const double m : margins) {
            features::AcceptLimits l = chosen;
            l.fewestInliers = static_cast<std::uint16_t>(std::min(f, 65535.0));
            l.fewestMargin = static_cast<float>(m);
            double clear = 1e18;
            bool safe = true;
            for (const TrialPoint& i : impostors) {
                if (Accepts(l, i)) {
                    safe = false;
                    break;
                }
                const double out = std::max({ratio(l.fewestInliers, i.inliers), ratio(l.fewestMargin, i.margin),
                                             ratio(l.fewestSpread, i.spread)});
                clear = std::min(clear, out);
            }
            if (!safe) continue;
            int named = 0;
            for (const TrialPoint& r : right) {
                if (!Accepts(l, r)) continue;
                ++named;
                clear = std::min({clear, ratio(r.inliers, l.fewestInliers), ratio(r.margin, l.fewestMargin)});
            }
            // Equally far: the fewest inliers, then the largest margin. How many inliers a
            // right answer has depends on the scan (its resolution, noise, wear, what covers
            // the bill); its margin over other bills much less.
            const bool tie = named == mostNamed && std::fabs(clear - widest) < 1e-9;
            const bool better = l.fewestInliers < chosen.fewestInliers ||
                                (l.fewestInliers == chosen.fewestInliers && l.fewestMargin > chosen.fewestMargin);
            if (named > mostNamed || (named == mostNamed && clear > widest + 1e-9) || (tie && better)) {
                mostNamed = named;
                widest = clear;
                chosen.fewestInliers = l.fewestInliers;
                chosen.fewestMargin = l.fewestMargin;
            }
        }
    // Sure: halfway (geometrically) from the limits to the weakest reference they name.
    double weakestInliers = chosen.fewestInliers, weakestMargin = chosen.fewestMargin;
    bool any = false;
    for (const TrialPoint& r : right) {
        if (!Accepts(chosen, r)) continue;
        weakestInliers = any ? std::min<double>(weakestInliers, r.inliers) : r.inliers;
        weakestMargin = any ? std::min(weakestMargin, r.margin) : r.margin;
        any = true;
    }
    chosen.sureInliers = static_cast<std::uint16_t>(std::ceil(std::sqrt(chosen.fewestInliers * weakestInliers)));
    chosen.sureMargin = static_cast<float>(std::sqrt(chosen.fewestMargin * weakestMargin));
    return chosen;
}

bool FeatureFileMaker::Add(const engine::ScanView& reference, std::int32_t id, std::uint8_t side, std::uint8_t orient,
                           std::size_t source) {
    if (!m_set) m_set = features::EmptyFeatureSet(reference.resolution);
    const features::ScanImage scan{reference.pixels, reference.colour, reference.resolution, reference.width,
                                   reference.height};
    std::optional<features::View> view = features::MakeView(*m_set, scan, id, side, orient);
    if (!view) return false;
    m_set->views.push_back(std::move(*view));
    m_viewSources.push_back(source);
    Trial trial{id, side, source, true, features::DetectOnScan(*m_set, scan)};
    if (trial.points.Usable()) m_trials.push_back(std::move(trial));
    return true;
}

void FeatureFileMaker::AddTrial(const engine::ScanView& copy, std::int32_t id, std::uint8_t side, std::size_t source) {
    if (!m_set) m_set = features::EmptyFeatureSet(copy.resolution);
    Trial trial{id, side, source, false,
                features::DetectOnScan(*m_set, {copy.pixels, copy.colour, copy.resolution, copy.width, copy.height})};
    if (trial.points.Usable()) m_trials.push_back(std::move(trial));
}

LimitsChoice FeatureFileMaker::ChooseLimits() {
    LimitsChoice choice;
    if (!m_set || m_set->views.empty()) return choice;
    const features::FeatureSet& set = *m_set;
    const features::MatchLimits open = OpenLimits();
    struct Tried {
        std::int32_t id = 0;
        std::optional<features::BillMatch> impostor, leftOut;
    };
    std::vector<Tried> tried;
    std::vector<TrialPoint> right, impostors;
    std::vector<std::uint8_t> left(set.views.size());
    const auto weigh = [&](const Trial& trial) {
        return features::Decide(set, trial.points, features::WeighViews(set, trial.points, left), open);
    };
    for (const Trial& trial : m_trials) {
        Tried t{trial.id, {}, {}};
        // An impostor: whatever the other denominations' views reach on it.
        for (std::size_t v = 0; v < set.views.size(); ++v) left[v] = set.views[v].id == trial.id;
        if (std::count(left.begin(), left.end(), std::uint8_t{0}) > 0) {
            ++choice.impostorTrials;
            t.impostor = weigh(trial);
            if (t.impostor->candidate) impostors.push_back(PointOf(*t.impostor));
        }
        // A right answer must name the trial's face, else what named it must not pass.
        const auto tryRight = [&](Tried& entry) {
            ++choice.rightTrials;
            entry.leftOut = weigh(trial);
            if (entry.leftOut->candidate)
                (entry.leftOut->id == trial.id ? right : impostors).push_back(PointOf(*entry.leftOut));
            tried.push_back(entry);
        };
        // Left out, with every other reference of its source: the others of its face must name it.
        bool faceShown = false, selfShown = false;
        for (std::size_t v = 0; v < set.views.size(); ++v) {
            left[v] = m_viewSources[v] == trial.source;
            const bool face = set.views[v].id == trial.id && set.views[v].side == trial.side;
            faceShown = faceShown || (face && !left[v]);
            selfShown = selfShown || face;
        }
        if (faceShown) tryRight(t);
        // A copy that is not a view (a picture laid otherwise) is tried against every view as
        // well: the face's other references may be of another series, which says how unlike
        // the series are, not how much evidence a note of this one shows.
        if (selfShown && !trial.isView) {
            std::fill(left.begin(), left.end(), std::uint8_t{0});
            Tried self{trial.id, faceShown ? std::nullopt : t.impostor, {}};
            tryRight(self);
        } else if (!faceShown) {
            tried.push_back(t);
        }
    }
    // With a single denomination nothing can be an impostor, and nothing tells how little
    // evidence is too little: the set chooses no limits, and the matcher's own apply.
    if (choice.impostorTrials == 0) return choice;
    choice.limits = LimitsFromTrials(right, impostors);
    const features::AcceptLimits& l = choice.limits;
    for (const TrialPoint& i : impostors) {
        choice.impostorMostInliers = std::max(choice.impostorMostInliers, i.inliers);
        choice.impostorMostMargin = std::max(choice.impostorMostMargin, i.margin);
    }
    std::map<std::int32_t, bool> anyNamed;
    int weakestNamed = 0;
    for (const Tried& t : tried) {
        if (!t.leftOut) continue;
        const features::BillMatch& m = *t.leftOut;
        const bool named = m.candidate && m.id == t.id && Accepts(l, PointOf(m));
        anyNamed[t.id] = anyNamed[t.id] || named;
        if (!named) continue;
        ++choice.namedRight;
        choice.namedSure += m.inliers >= l.sureInliers && m.margin >= l.sureMargin;
        weakestNamed = weakestNamed ? std::min(weakestNamed, m.inliers) : m.inliers;
    }
    // Two denominations the second look cannot tell apart: none of one's left-out references
    // is named, and on one of them another denomination's views reach as many inliers as a
    // right answer has, and too near its own.
    for (const Tried& t : tried) {
        if (!t.leftOut || anyNamed[t.id] || !t.impostor || !t.impostor->candidate) continue;
        const features::BillMatch& m = *t.leftOut;
        const int own = m.id == t.id ? m.inliers : (m.otherId == t.id ? m.otherBill : 0);
        const features::BillMatch& other = *t.impostor;
        if (other.inliers < weakestNamed || own >= l.fewestMargin * other.inliers) continue;
        if (!choice.confusion || other.inliers > choice.confusion->otherInliers)
            choice.confusion = Confusion{
                t.id,          other.id, own, other.inliers, static_cast<double>(own) / std::max(other.inliers, 1),
                l.fewestMargin};
    }
    m_set->limits = l;
    return choice;
}

std::optional<std::string> FeatureFileMaker::Encode(const features::ModelDigest& model) const {
    if ((!m_set || m_set->views.empty()) && m_sizes.empty()) return std::nullopt;
    features::FeatureSet set = m_set ? *m_set : features::EmptyFeatureSet(kSizesOnlyResolution);
    set.sizes = m_sizes;
    set.modelDigest = model;
    return features::EncodeFeatureFile(set);
}

}  // namespace recognition
