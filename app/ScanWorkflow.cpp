// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning a bill and naming it: OK, the control's events and the answer.

#include <cstdio>
#include <optional>
#include <utility>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/accessibility/ChoiceList.h"
#include "app/base/DialogText.h"
#include "app/ReaderDlg.h"
#include "app/ReaderSettings.h"
#include "app/widgets/ResultBox.h"
#include "engine/Answer.h"
#include "engine/Engine.h"
#include "recognition/Facade.h"
#include "text/AnswerText.h"

namespace {

// Scan settings: colour scans need less resolution than black-and-white ones.
constexpr std::int16_t kColourResolution = 100;
constexpr std::int16_t kBitonalResolution = 300;
// The strip scanned below the bill's height, in inches.
constexpr double kStripAllowance = 0.5;

const QListWidgetItem* SelectedItem(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

}  // namespace

void CReaderDlg::OnOK() {
    if (m_scanRunning) {
        ShowStatus(DialogText::StillScanning());
        return;
    }
    if (const QListWidgetItem* item = SelectedItem(m_currencyList)) {
        const QString text = item->text();
        if (text != m_currency) {
            // A total of two currencies would mean nothing; the user hears the count end
            // before anything is scanned.
            if (m_count.Active()) {
                Say(m_count.EndForOtherCurrency());
                return;
            }
            m_currency = text;
            FreeModels();
            FreeFeatureModels();
            ReaderSettings::Store(ReaderSettings::kCurrency, text);
            LoadCurrencyModels(text);
        }
    }
    // A currency that cannot name any bill is said instead of scanning; a notice about it
    // once.
    const QString word = CurrencyWord();
    if (!word.isEmpty()) {
        Say(word);
        return;
    }
    ApplyScannerChoice();
    if (!ScannerListed()) return;
    StartScan(m_colour, m_billHeight);
}

void CReaderDlg::ApplyScannerChoice() {
    if (const QListWidgetItem* item = SelectedItem(m_scannerList)) {
        const QString text = item->text();
        if (text != m_scanSource) {
            m_scanSource = text;
            ReaderSettings::Store(ReaderSettings::kScanSource, text);
        }
    }
}

bool CReaderDlg::StartScan(bool colour, double billHeight) {
    m_waitCursor.show();
    const QListWidgetItem* source = SelectedItem(m_scannerList);
    m_scanner.SetSourceIndex(source ? static_cast<std::int16_t>(m_scannerList->row(source) + 1) : 0);

    bool ready = false;
    try {
        ready = m_scanner.GetReady() != 0;
    } catch (const DispatchException&) {
        ready = false;
    }
    if (!ready) {
        m_waitCursor.restore();
        TellNotReady();
        return false;
    }
    // The last answer goes at once: it is not about the bill on the glass now.
    m_awaitingAnswer = true;
    m_showingStatus = false;
    m_resultEdit->setText(DialogText::Scanning());

    m_scanner.BeginSetup();
    m_scanner.SetTopMargin(0.0);
    const double pageLength = m_scanner.GetPageLength();
    m_scanner.SetBottomMargin(pageLength - (billHeight + kStripAllowance));
    m_scanner.SetLeftMargin(0.0);
    m_scanner.SetRightMargin(0.0);
    if (colour) {
        m_scanner.SetPixelType(TwainPixelTypeRgb);
        m_scanner.SetResolution(kColourResolution);
    } else {
        m_scanner.SetPixelType(TwainPixelTypeBw);
        m_scanner.SetResolution(kBitonalResolution);
    }
    m_scanner.SetProperty18(0);
    m_scanner.SetProperty5(0);
    m_scanner.SetProperty11(0);
    m_scanner.EndSetup();
    if (m_scanner.GetProperty34()) m_scanner.SetProperty35(0);
    // Set first: the answer may arrive while Acquire still runs.
    m_scanRunning = true;
    m_scanPurpose = m_teaching ? ScanPurpose::Teach : ScanPurpose::Identify;
    m_scanner.Acquire();
    return true;
}

bool CReaderDlg::ScannerListed() {
    // Said in the box, where the answer would have been, so the screen reader reads it
    // as it reads an answer.
    switch (m_discovery) {
    case Discovery::Running: ShowStatus(DialogText::StillLooking()); return false;
    case Discovery::NoneFound: OnFindScanners(); return false;
    case Discovery::Listed: break;
    }
    return true;
}

void CReaderDlg::TellNotReady() {
    std::string refused;
    try {
        refused = m_scanner.GetRefusedSetting();
    } catch (const DispatchException&) {
        // A control that cannot say why is only not ready.
    }
    ShowFailure(refused.empty() ? DialogText::NotReady() : DialogText::RefusedSetting(QString::fromStdString(refused)));
}

void CReaderDlg::OnImageAcquired() {
    m_scanRunning = false;
    const std::string path = m_scanner.GetImageFileName();
    if (m_scanPurpose == ScanPurpose::Teach) {
        OnTeachingImage(path);
        return;
    }
    if (LoadScanImage(path)) {
        std::remove(path.c_str());
        IdentifyScan();
    }
}

bool CReaderDlg::LoadScanImage(const std::string& path) {
    m_image.release();
    if (std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str())) {
        m_image = std::move(*scan);
        m_saveImageButton->setEnabled(true);
        return true;
    }
    m_saveImageButton->setEnabled(false);
    m_waitCursor.restore();
    ShowFailure(DialogText::UnreadableScan());
    return false;
}

void CReaderDlg::IdentifyScan() {
    std::int32_t id = 0;
    std::int32_t side = 0;
    std::int32_t orient = 0;
    std::int32_t confidence = 0;
    // The corner engine first; the features only when it names no bill.
    const int status = RecognizeBill(m_image.buffer.get(), m_image.isColour() ? 1 : 0, m_image.resolution,
                                     m_image.width, m_image.height, &id, &side, &orient, &confidence, nullptr);
    // Replacing the whole text is what makes the screen reader speak it, a repeated
    // answer too.
    m_showingStatus = false;
    m_awaitingAnswer = false;
    const engine::Answer answer = engine::ChooseAnswer(status, id, confidence);
    m_resultEdit->setText(m_count.Active() ? m_count.Answer(answer) : text::AnswerSentence(answer));
    m_waitCursor.restore();
    m_boxReading->FocusBox();
}

void CReaderDlg::OnScanFailed() {
    m_scanRunning = false;
    m_saveImageButton->setEnabled(false);
    m_waitCursor.restore();
    ShowFailure(DialogText::ScanFailed());
    // The step stays; the user hears it again to try once more.
    if (m_teaching && m_scanPurpose == ScanPurpose::Teach) Say(StepText());
}
