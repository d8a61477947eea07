// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingSession.h"

#include <cstdio>
#include <optional>
#include <utility>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include "app/base/DialogText.h"
#include "app/teaching/TeachingFiles.h"
#include "app/teaching/TeachingForm.h"
#include "app/teaching/TeachingHost.h"
#include "app/teaching/TeachingJob.h"
#include "app/teaching/TeachingSteps.h"
#include "app/teaching/TeachingWords.h"
#include "platform/DataFolders.h"

TeachingSession::TeachingSession(TeachingHost& host, QWidget* window) : m_host(host), m_window(window) {}

TeachingSession::~TeachingSession() { Stop(); }

QString TeachingSession::Name() const { return m_steps ? m_steps->Plan().name : QString(); }

QString TeachingSession::StepText() const {
    if (m_steps && m_job) return DialogText::Making(m_steps->Plan().name);
    if (!m_steps) return DialogText::SaveAgain();
    return StepSentence(*m_steps);
}

QString TeachingSession::UserCurrencyFolder() const {
    return QFile::decodeName(QByteArray::fromStdString(platform::UserCurrencyFolder(platform::ProcessEnvironment)));
}

bool TeachingSession::Begin() {
    const QString folder = UserCurrencyFolder();
    // Scanning a whole set of bills for a currency that cannot be kept would waste the user's time.
    if (folder.isEmpty()) {
        m_host.ShowMessage(DialogText::CannotTeach(DialogText::NoCurrencyFolder()));
        return false;
    }
    TeachingForm fields(folder, m_window);
    fields.exec();
    m_window->activateWindow();
    if (!fields.plan()) return false;
    // The fields asked before a file of that name could be replaced.
    m_mayReplace = QFileInfo::exists(folder + fields.plan()->name + QStringLiteral(".ezm"));
    m_steps = std::make_unique<TeachingSteps>(*fields.plan());
    return true;
}

void TeachingSession::Next() {
    if (m_job) {  // Enter while the files are made says so again
        m_host.Say(StepText());
        return;
    }
    if (m_steps->Finished()) {
        Finish();
        return;
    }
    m_host.ScanBill(m_steps->Plan().colour, m_steps->Plan().ScanHeight());
}

void TeachingSession::OnScan(const std::string& path) {
    if (!m_steps) {  // stopped while the bill was being scanned
        std::remove(path.c_str());
        return;
    }
    std::optional<imagefile::ScanImageData> scan = imagefile::LoadScanFile(path.c_str());
    if (!scan) {
        std::remove(path.c_str());
        m_host.ShowFailure(DialogText::UnreadableScan());
        m_host.Say(StepText());
        return;
    }
    const BillSize size = m_steps->CurrentSize();
    std::optional<ScanRefusal> refusal;
    try {
        refusal = m_steps->Offer(path, std::move(*scan));
    } catch (...) {
        std::remove(path.c_str());  // the step stays; the failure is told by the handler's guard
        throw;
    }
    if (refusal) {
        std::remove(path.c_str());
        m_host.Say(RefusalSentence(*refusal, size, StepText()));
        return;
    }
    if (m_steps->Finished()) {
        Finish();
        return;
    }
    m_host.Say(DialogText::Found(StepText()));
}

void TeachingSession::Escape(bool scanRunning) {
    if (!scanRunning && !m_steps->Finished() && m_steps->Current().secondBill) {
        m_steps->SkipSecondBill();
        if (m_steps->Finished()) {
            Finish();
        } else {
            m_host.Say(StepText());
        }
        return;
    }
    const QString name = m_steps->Plan().name;
    if (m_host.AskYesNo(DialogText::StopQuestion(name))) {
        End(DialogText::Stopped(name));
    } else {
        m_host.Say(StepText());
    }
}

void TeachingSession::Stop() {
    m_job.reset();
    m_steps.reset();
}

void TeachingSession::End(const QString& said) {
    Stop();
    m_host.Say(said);
}

void TeachingSession::Finish() {
    // The calibration and the features take seconds for a currency of many bills: the
    // window stays alive and says what it does meanwhile.
    m_job = std::make_unique<TeachingJob>(m_steps->Making(), this, [this] { emit made(); });
    m_host.Say(StepText());
}

void TeachingSession::Resume() {
    if (m_job && m_job->Done()) QTimer::singleShot(0, this, [this] { emit made(); });
}

void TeachingSession::TakeMade() {
    if (!m_job || !m_job->Done() || !m_steps) return;
    // A box open over the window (the question whether to stop, among others) is
    // answered first; its closing brings the result back here.
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal && modal != m_window) || QApplication::activePopupWidget()) return;
    const ModelMade made = m_job->TakeResult();
    m_job.reset();
    const QString name = m_steps->Plan().name;
    const std::optional<TaughtModel>& model = made.model;
    if (!model) {
        m_host.ShowMessage(DialogText::CurrencyNotSaved(name, QString::fromStdString(made.error)));
        End(DialogText::PressEnter());
        return;
    }
    const QString folder = UserCurrencyFolder();
    if (folder.isEmpty()) {
        m_host.ShowMessage(DialogText::CurrencyNotSaved(name, DialogText::NoCurrencyFolder()));
        End(DialogText::PressEnter());
        return;
    }
    // A file made meanwhile, by another program, is not replaced unasked.
    if (QFileInfo::exists(folder + name + QStringLiteral(".ezm")) && !m_mayReplace &&
        !m_host.AskYesNo(DialogText::ReplaceQuestion(name))) {
        End(DialogText::NotReplaced(name));
        return;
    }
    QString reason;
    if (!SaveTaughtCurrency(folder, name, *model, &reason)) {
        m_host.ShowMessage(DialogText::CurrencyNotSaved(name, reason));
        m_host.Say(DialogText::SaveAgain());
        return;
    }
    m_host.CurrencyTaught(name, folder);
    m_steps.reset();
    // No key brought it: the box is read anew, by the one bounce that may already be on
    // its way (the Escape that ended the teaching started one).
    m_host.Tell(model->threshold == ThresholdChoice::NoneIsSafe ? DialogText::ReadyButAlike(name)
                                                                : DialogText::Ready(name));
}
