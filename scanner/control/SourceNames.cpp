// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/control/SourceNames.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace scanner {

namespace {

// Builds the list of sources from SANE's devices in three passes. Each device first gets a
// readable base name and a rank from its type, then the entries are sorted, and last the names
// that occur more than once are numbered in sorted order.
std::string trimmed(std::string_view s) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Many backends repeat the vendor at the start of the model ("Canon Canon LiDE").
std::string humanName(const SaneDeviceInfo& d) {
    const std::string vendor = trimmed(d.vendor);
    const std::string model = trimmed(d.model);
    // Without a model the vendor stands in, and without either the raw SANE name does, so a device
    // with a name is never shown blank.
    if (model.empty()) return vendor.empty() ? d.name : vendor;
    if (vendor.empty() || lower(model).starts_with(lower(vendor))) return model;
    return vendor + " " + model;
}

// The lower number sorts first. The flatbed test comes first, so a type naming both flatbed and
// virtual ranks 0.
int group(const std::string& type) {
    const std::string t = lower(type);
    if (t.find("flatbed") != std::string::npos) return 0;
    if (t.find("camera") != std::string::npos || t.find("virtual") != std::string::npos) return 2;
    return 1;
}

}  // namespace

std::vector<ScanSource> MakeScanSources(const std::vector<SaneDeviceInfo>& devices) {
    struct Entry {
        int group;
        std::string base;
        std::string key;
        const SaneDeviceInfo* device;
    };
    std::vector<Entry> entries;
    for (const SaneDeviceInfo& d : devices) {
        std::string base = humanName(d);
        // The entry points into devices, which outlives it.
        entries.push_back({group(d.type), base, lower(base), &d});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.key != b.key) return a.key < b.key;
        // Breaks ties between equal names, so the numbering doesn't depend on the order SANE
        // reported.
        return a.device->name < b.device->name;
    });

    std::map<std::string, int> alike;
    for (const Entry& e : entries) ++alike[e.base];
    std::map<std::string, int> seen;
    std::vector<ScanSource> sources;
    for (const Entry& e : entries) {
        std::string shown = e.base;
        // Two devices named "Canon LiDE" become "Canon LiDE (1)" and "Canon LiDE (2)"; a single
        // one keeps its plain name.
        if (alike[e.base] > 1) shown += " (" + std::to_string(++seen[e.base]) + ")";
        sources.push_back({e.device->name, std::move(shown), e.base});
    }
    return sources;
}

}  // namespace scanner
