// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolText.h"

#include <vector>

namespace tools {

// Works on the UTF-8 bytes of the pattern, which is sound because '%' and the digits are single
// bytes that never occur inside a longer UTF-8 sequence. Values are appended to the output and
// never scanned again.
std::string Words(const QString& text, std::initializer_list<std::string_view> values) {
    const std::string pattern = text.toStdString();
    // Copied to a vector for indexing, as an initializer_list has none. Only the views are copied;
    // the caller's text must last until the call returns.
    const std::vector<std::string_view> list(values);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last byte there is no next one; '\0' fails the digit test, so a closing '%' is
        // copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // One digit is read, so "%10" is value 1 followed by "0". A number without a value stays
        // in the text: with two values, "%3" gives index 2, which is not below 2.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < list.size()) {
            out += list[static_cast<std::size_t>(next - '1')];
            // Steps over the digit; the loop's own increment steps over the '%'.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The lookup uses the text itself as key, in the Tools context. Without a matching translation, tr
// gives back the source text.
std::string Words(const char* constant) { return Tools::tr(constant).toStdString(); }

std::string Describe(engine::LoadFailure failure) {
    // Without a default label, compilers can warn when an enumerator has no case. The return after
    // the switch serves values outside the enumeration.
    switch (failure) {
    case engine::LoadFailure::None: return Words(Tools::tr("loaded"));
    case engine::LoadFailure::PathTooLong: return Words(Tools::tr("the path is too long"));
    case engine::LoadFailure::CannotOpen: return Words(Tools::tr("the file could not be opened"));
    case engine::LoadFailure::NotRegularFile: return Words(Tools::tr("not a regular file"));
    case engine::LoadFailure::BadHeader: return Words(Tools::tr("the file has no valid model header"));
    case engine::LoadFailure::HeaderValueOutOfRange:
        return Words(Tools::tr("a value of the model header is out of range"));
    // The number is part of the lookup key, so altering it here leaves existing translations
    // unmatched until the catalogues are updated.
    case engine::LoadFailure::TooManyRecords: return Words(Tools::tr("the file holds more than 1000000 records"));
    case engine::LoadFailure::OutOfMemory: return Words(Tools::tr("there is not enough memory to load models"));
    }
    return {};
}

std::string Describe(engine::HeaderField field) {
    switch (field) {
    // Empty rather than a word, so a message that names the field needs to handle this case.
    case engine::HeaderField::None: return {};
    case engine::HeaderField::Tag: return Words(Tools::tr("tag"));
    case engine::HeaderField::BillWidth: return Words(Tools::tr("bill width"));
    case engine::HeaderField::BillHeight: return Words(Tools::tr("bill height"));
    case engine::HeaderField::Corners: return Words(Tools::tr("corners"));
    case engine::HeaderField::GridWidth: return Words(Tools::tr("grid width"));
    case engine::HeaderField::GridHeight: return Words(Tools::tr("grid height"));
    case engine::HeaderField::Colour: return Words(Tools::tr("colour"));
    case engine::HeaderField::Threshold: return Words(Tools::tr("threshold"));
    }
    return {};
}

std::string Describe(features::FileFailure failure) {
    switch (failure) {
    // Same source text and context as for a loaded model file, so both share one translation.
    case features::FileFailure::None: return Words(Tools::tr("loaded"));
    case features::FileFailure::Unreadable: return Words(Tools::tr("the file could not be read"));
    case features::FileFailure::NotAFeatureFile: return Words(Tools::tr("not a feature file"));
    case features::FileFailure::OtherVersion: return Words(Tools::tr("a feature file of another version"));
    case features::FileFailure::OtherDetector: return Words(Tools::tr("a feature file of another kind of key points"));
    case features::FileFailure::Truncated: return Words(Tools::tr("the file ends early"));
    case features::FileFailure::BadValue: return Words(Tools::tr("the file holds a size or point out of range"));
    case features::FileFailure::TrailingBytes: return Words(Tools::tr("the file holds bytes past its last view"));
    case features::FileFailure::OtherModel:
        return Words(Tools::tr("the feature file was made with another model file"));
    }
    return {};
}

}  // namespace tools
