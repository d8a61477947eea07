// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/SaneDevice.h"

#include <sane/sane.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <strings.h>

namespace scanner {

namespace {

// Wraps one open SANE handle, from sane_open to sane_close, and turns SANE status codes into error
// texts or empty results. Open caches the device's options in m_options; setters and getters look
// them up there by name, and writes pass through control, which reloads the cache when the device
// reports that its options changed. A scan runs start, then parameters, then read until it returns
// 0 or -1, then cancel. Value types not listed below become Group, which no setter accepts.
SaneDevice::Type typeOf(SANE_Value_Type t) {
    switch (t) {
    case SANE_TYPE_BOOL: return SaneDevice::Type::Bool;
    case SANE_TYPE_INT: return SaneDevice::Type::Int;
    case SANE_TYPE_FIXED: return SaneDevice::Type::Fixed;
    case SANE_TYPE_STRING: return SaneDevice::Type::String;
    case SANE_TYPE_BUTTON: return SaneDevice::Type::Button;
    default: return SaneDevice::Type::Group;
    }
}

SaneDevice::Unit unitOf(SANE_Unit u) {
    switch (u) {
    case SANE_UNIT_PIXEL: return SaneDevice::Unit::Pixel;
    case SANE_UNIT_BIT: return SaneDevice::Unit::Bit;
    case SANE_UNIT_MM: return SaneDevice::Unit::Mm;
    case SANE_UNIT_DPI: return SaneDevice::Unit::Dpi;
    case SANE_UNIT_PERCENT: return SaneDevice::Unit::Percent;
    case SANE_UNIT_MICROSECOND: return SaneDevice::Unit::Microsecond;
    default: return SaneDevice::Unit::None;
    }
}

// Fixed values are 16.16 words, so 163840 becomes 2.5; other types convert as plain integers.
double toDouble(SANE_Value_Type type, SANE_Word w) {
    return type == SANE_TYPE_FIXED ? SANE_UNFIX(w) : static_cast<double>(w);
}

std::optional<double> parseNumber(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be one number: "300dpi" stops short of the end and an empty text fails
    // to parse. from_chars also accepts "inf" and "nan", hence the isfinite test.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> parseBool(const std::string& text) {
    for (const char* yes : {"yes", "true", "on", "1"})
        if (strcasecmp(text.c_str(), yes) == 0) return true;
    for (const char* no : {"no", "false", "off", "0"})
        if (strcasecmp(text.c_str(), no) == 0) return false;
    return std::nullopt;
}

}  // namespace

std::string SaneStatusText(int status) { return sane_strstatus(static_cast<SANE_Status>(status)); }

std::unique_ptr<SaneDevice> SaneDevice::Open(const std::string& name, std::string& error) {
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(name.c_str(), &handle);
    if (status != SANE_STATUS_GOOD) {
        error = "cannot open " + name + ": " + sane_strstatus(status);
        return nullptr;
    }
    // From here the device object owns the handle, and its destructor closes it.
    auto device = std::make_unique<SaneDevice>(OpenedHandle{handle});
    device->loadOptions();
    return device;
}

SaneDevice::~SaneDevice() { sane_close(m_handle); }

// Rebuilds the whole cache, so every Option pointer obtained from find before this call is invalid
// afterwards. If the count cannot be read, the cache stays empty and later lookups find nothing.
void SaneDevice::loadOptions() {
    m_options.clear();
    SANE_Int count = 0;
    if (sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD) return;
    // Option 0 holds the count, which includes itself, so the real options are 1 to count - 1.
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(m_handle, i);
        if (d == nullptr || d->name == nullptr) continue;
        Option o;
        // Skipped descriptors make the position in m_options differ from SANE's number, so the
        // number is kept for later calls.
        o.index = i;
        o.name = d->name;
        o.type = typeOf(d->type);
        o.unit = unitOf(d->unit);
        o.size = d->size;
        o.active = SANE_OPTION_IS_ACTIVE(d->cap);
        o.settable = SANE_OPTION_IS_SETTABLE(d->cap);
        if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range != nullptr) {
            o.hasRange = true;
            o.min = toDouble(d->type, d->constraint.range->min);
            o.max = toDouble(d->type, d->constraint.range->max);
            o.quant = toDouble(d->type, d->constraint.range->quant);
        } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list != nullptr) {
            const SANE_Word* list = d->constraint.word_list;
            // The first word is the list's length, not a value: {3, 75, 150, 300} yields 75, 150
            // and 300.
            for (SANE_Word k = 1; k <= list[0]; ++k) o.words.push_back(toDouble(d->type, list[k]));
        } else if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST && d->constraint.string_list != nullptr) {
            // This list has no length; a null pointer ends it.
            for (const SANE_String_Const* s = d->constraint.string_list; *s != nullptr; ++s) o.strings.emplace_back(*s);
        }
        m_options.push_back(std::move(o));
    }
}

// The pointer refers into m_options and holds until the next loadOptions, which a successful set
// may trigger.
const SaneDevice::Option* SaneDevice::find(const std::string& name) const {
    const auto it = std::find_if(m_options.begin(), m_options.end(), [&](const Option& o) { return o.name == name; });
    return it == m_options.end() ? nullptr : &*it;
}

// The one place that writes an option and acts on what the device says it did.
bool SaneDevice::control(const Option& option, void* value, std::string& error) {
    // Copied because option usually lives in m_options, which the reload below clears.
    const std::string name = option.name;
    if (!option.active || !option.settable) {
        error = "option " + name + " cannot be set now";
        return false;
    }
    SANE_Int info = 0;
    const SANE_Status status = sane_control_option(m_handle, option.index, SANE_ACTION_SET_VALUE, value, &info);
    if (status != SANE_STATUS_GOOD) {
        error = "option " + name + ": " + sane_strstatus(status);
        return false;
    }
    // SANE_INFO_INEXACT needs nothing here: callers read back what they rely on.
    // SANE_INFO_RELOAD_PARAMS neither: the frame parameters are read after start.
    if (info & SANE_INFO_RELOAD_OPTIONS) loadOptions();
    return true;
}

bool SaneDevice::setNumber(const std::string& name, double value, std::string& error) {
    const Option* o = find(name);
    if (o == nullptr) {
        error = "no option " + name;
        return false;
    }
    // Only single words are accepted; an option holding several has a larger size and would need a
    // buffer to match.
    if ((o->type != Type::Int && o->type != Type::Fixed) || o->size != sizeof(SANE_Word)) {
        error = "option " + name + " does not take a number";
        return false;
    }
    if (o->type == Type::Fixed) {
        // Checked before SANE_FIX, which multiplies by 65536: 32768 would become 2147483648, one
        // more than a SANE_Word holds.
        if (std::fabs(value) >= 32767.0) {
            error = "option " + name + ": value out of range";
            return false;
        }
        SANE_Word w = SANE_FIX(value);
        return control(*o, &w, error);
    }
    if (std::fabs(value) > 2147483647.0) {
        error = "option " + name + ": value out of range";
        return false;
    }
    // Rounds to the nearest integer, halves away from zero: 299.5 is sent as 300.
    SANE_Word w = static_cast<SANE_Word>(std::lround(value));
    return control(*o, &w, error);
}

bool SaneDevice::setString(const std::string& name, const std::string& value, std::string& error) {
    const Option* o = find(name);
    if (o == nullptr) {
        error = "no option " + name;
        return false;
    }
    // The size includes the terminating zero, so an option of size 8 takes at most 7 characters.
    if (o->type != Type::String || o->size <= 0 || value.size() >= static_cast<std::size_t>(o->size)) {
        error = "option " + name + " does not take this text";
        return false;
    }
    // Full option size rather than the text's length, since a backend may write the value it chose
    // back into the buffer.
    std::vector<char> buffer(static_cast<std::size_t>(o->size), '\0');
    std::memcpy(buffer.data(), value.data(), value.size());
    return control(*o, buffer.data(), error);
}

bool SaneDevice::setFromText(const std::string& name, const std::string& text, std::string& error) {
    const Option* o = find(name);
    if (o == nullptr) {
        error = "no option " + name;
        return false;
    }
    switch (o->type) {
    case Type::Bool: {
        const std::optional<bool> b = parseBool(text);
        // Leaves the switch for the shared error below, as the other unparsable values do.
        if (!b) break;
        SANE_Bool v = *b ? SANE_TRUE : SANE_FALSE;
        return control(*o, &v, error);
    }
    case Type::Int:
    case Type::Fixed:
        if (const std::optional<double> v = parseNumber(text)) return setNumber(name, *v, error);
        break;
    case Type::String: return setString(name, text, error);
    // A button has no value, so the text is ignored and pressing it is the whole effect.
    case Type::Button: return control(*o, nullptr, error);
    case Type::Group: break;
    }
    error = "option " + name + ": cannot take the value \"" + text + "\"";
    return false;
}

std::optional<double> SaneDevice::getNumber(const std::string& name) {
    const Option* o = find(name);
    if (o == nullptr || !o->active || (o->type != Type::Int && o->type != Type::Fixed) ||
        o->size < static_cast<int>(sizeof(SANE_Word)))
        return std::nullopt;
    // The backend fills the option's full size, so an option of several words needs room for all
    // of them, though only the first is returned.
    std::vector<SANE_Word> buffer(static_cast<std::size_t>(o->size) / sizeof(SANE_Word));
    const SANE_Value_Type type = o->type == Type::Fixed ? SANE_TYPE_FIXED : SANE_TYPE_INT;
    if (sane_control_option(m_handle, o->index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD)
        return std::nullopt;
    return toDouble(type, buffer[0]);
}

std::optional<std::string> SaneDevice::getString(const std::string& name) {
    const Option* o = find(name);
    if (o == nullptr || !o->active || o->type != Type::String || o->size <= 0) return std::nullopt;
    // The extra zero byte ends the text even if the backend fills its whole size without a
    // terminator.
    std::vector<char> buffer(static_cast<std::size_t>(o->size) + 1, '\0');
    if (sane_control_option(m_handle, o->index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD)
        return std::nullopt;
    return std::string(buffer.data());
}

bool SaneDevice::start(std::string& error) {
    const SANE_Status status = sane_start(m_handle);
    if (status != SANE_STATUS_GOOD) {
        error = std::string("cannot start the scan: ") + sane_strstatus(status);
        return false;
    }
    return true;
}

// Call after start: before it, SANE gives only an estimate. The line count is passed on as it
// comes and is -1 when the device does not know the length, which ReadPage handles.
std::optional<SaneDevice::Frame> SaneDevice::parameters(std::string& error) {
    SANE_Parameters p{};
    const SANE_Status status = sane_get_parameters(m_handle, &p);
    if (status != SANE_STATUS_GOOD) {
        error = std::string("no scan parameters: ") + sane_strstatus(status);
        return std::nullopt;
    }
    Frame f;
    f.colour = p.format == SANE_FRAME_RGB;
    // Colour sent as separate red, green and blue frames leaves this false, and ReadPage then
    // refuses the scan.
    f.supported = p.format == SANE_FRAME_RGB || p.format == SANE_FRAME_GRAY;
    f.lastFrame = p.last_frame == SANE_TRUE;
    f.depth = p.depth;
    f.bytesPerLine = p.bytes_per_line;
    f.pixelsPerLine = p.pixels_per_line;
    f.lines = p.lines;
    return f;
}

// Returns the number of bytes placed in data, 0 only at the end of the frame, or -1 with error
// set. A piece may be shorter than size, so callers must loop.
std::ptrdiff_t SaneDevice::read(std::uint8_t* data, std::size_t size, std::string& error) {
    // The cap of 1 MiB keeps the size within SANE_Int.
    const SANE_Int max = static_cast<SANE_Int>(std::min<std::size_t>(size, 1 << 20));
    // Blocking backends should never answer with no data, but some do now and then.
    for (int attempt = 0; attempt < 100000; ++attempt) {
        SANE_Int length = 0;
        const SANE_Status status = sane_read(m_handle, data, max, &length);
        if (status == SANE_STATUS_EOF) return 0;
        if (status != SANE_STATUS_GOOD) {
            error = std::string("reading the scan failed: ") + sane_strstatus(status);
            return -1;
        }
        // A good status with no bytes is retried, because returning 0 would look like the end of
        // the page.
        if (length > 0) return length;
    }
    error = "the device keeps delivering no data";
    return -1;
}

void SaneDevice::cancel() { sane_cancel(m_handle); }

}  // namespace scanner
