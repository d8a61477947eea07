// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private SANE configuration and a host for the control, for tests that scan
// with SANE's own test and pnm backends.

#include "scanner/control/SaneScannerControl.h"
#include "scanner/dispatch/TwainInterface.h"
#include "tests/QtPrinters.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Writes <fresh temp folder>/sane with the given dll.conf lines and test.conf, and
// points SANE_CONFIG_DIR there and TMPDIR at <folder>/tmp, so every scan file the
// control makes can be seen. SANE reads the configuration once per process: call
// this before the first control starts.
class SaneTestConfig {
public:
    // Also keeps SANE's test and pnm backends loaded for the whole process: the test
    // backend leaks its reader's buffer, and the leak checker can tell whose leak it
    // is only while the library is still mapped at exit.
    SaneTestConfig(const std::vector<std::string>& backends, int testDevices);
    ~SaneTestConfig();
    const std::filesystem::path& configDir() const { return m_config; }
    const std::filesystem::path& tempDir() const { return m_temp; }
    const std::filesystem::path& root() const { return m_root; }
    void writePresets(const std::string& text) const;
    std::vector<std::filesystem::path> tempFiles() const;

private:
    std::filesystem::path m_root, m_config, m_temp;
};

struct ScanResult {
    bool acquired = false;
    bool failed = false;
    std::string path;
};

struct TiffPage {
    int depth = 0;  // 1 or 24
    int width = 0, height = 0, xResolution = 0, yResolution = 0;
    bool minIsBlack = false;
    int compression = 0;               // the TIFF tag's value; 1 is none
    std::vector<std::uint8_t> pixels;  // unpadded rows
};
std::optional<TiffPage> ReadTiffPage(const std::string& path);

// The control as the dialog hosts it: events counted, scans made in the dialog's
// calling order.
class ControlHost {
public:
    ControlHost();
    scanner::SaneScannerControl& control() { return m_control; }
    CTWAINInterface& wrapper() { return m_wrapper; }

    // Waits for SourceListReady; the shown names in order.
    std::vector<std::string> waitForSources();
    // 1-based index of a shown name, 0 when absent.
    std::int16_t indexOf(const std::string& name);

    bool ready(std::int16_t index);
    // Selects, checks Ready, configures a full-width strip and acquires; waits for
    // the event. Not ready gives neither flag.
    ScanResult scan(std::int16_t index, bool colour, double stripInches);
    // Configures and calls Acquire only, without waiting. A resolution of 0 is the
    // dialog's own: 100 in colour, 300 otherwise.
    void startScan(bool colour, double stripInches, std::int16_t resolution = 0);
    ScanResult waitForScan(int timeoutMs = 60000);

    int sourceListEvents = 0;
    int acquiredEvents = 0;
    int failedEvents = 0;

private:
    scanner::SaneScannerControl m_control;
    CTWAINInterface m_wrapper{&m_control};
};
