// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One open SANE device and its options, used only on the SANE thread. Every option
// write goes through one place that honours the device's answer: the value it
// actually took, and option descriptors reloaded when setting one changed others.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scanner {

class SaneDevice {
public:
    enum class Type { Bool, Int, Fixed, String, Button, Group };
    enum class Unit { None, Pixel, Bit, Mm, Dpi, Percent, Microsecond };

    struct Option {
        int index = 0;
        std::string name;
        Type type = Type::Group;
        Unit unit = Unit::None;
        int size = 0;
        bool active = false;
        bool settable = false;
        bool hasRange = false;
        double min = 0, max = 0, quant = 0;  // range, in the option's unit
        std::vector<double> words;           // word-list constraint
        std::vector<std::string> strings;    // string-list constraint
    };

    struct Frame {
        bool colour = false;     // RGB frame, else grey
        bool supported = false;  // false for separate red, green or blue frames
        bool lastFrame = true;
        int depth = 0;
        int bytesPerLine = 0;
        int pixelsPerLine = 0;
        int lines = 0;  // -1 when the device does not know
    };

    // Opens a device; nullptr with the reason in error when SANE refuses.
    static std::unique_ptr<SaneDevice> Open(const std::string& name, std::string& error);

    struct OpenedHandle {
        void* handle;
    };
    explicit SaneDevice(OpenedHandle opened) : m_handle(opened.handle) {}
    ~SaneDevice();
    SaneDevice(const SaneDevice&) = delete;
    SaneDevice& operator=(const SaneDevice&) = delete;

    // The raw SANE handle, for the canceller only.
    void* handle() const { return m_handle; }

    const Option* find(const std::string& name) const;

    // Each returns false, with the reason in error, when the device refuses.
    bool setNumber(const std::string& name, double value, std::string& error);
    bool setString(const std::string& name, const std::string& value, std::string& error);
    // Parses text for the option's type (bool, number, string, or a button press).
    bool setFromText(const std::string& name, const std::string& text, std::string& error);

    std::optional<double> getNumber(const std::string& name);
    std::optional<std::string> getString(const std::string& name);

    bool start(std::string& error);
    std::optional<Frame> parameters(std::string& error);
    // Reads up to size bytes: the count, 0 at the end of the frame, -1 on a failure
    // (a device that keeps answering with no data counts as failed).
    std::ptrdiff_t read(std::uint8_t* data, std::size_t size, std::string& error);
    void cancel();

private:
    void loadOptions();
    bool control(const Option& option, void* value, std::string& error);

    void* m_handle;
    std::vector<Option> m_options;
};

// SANE status text for the diagnostic output.
std::string SaneStatusText(int status);

}  // namespace scanner
