// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Teaching a currency in the main dialog, from the form to the saved files: the steps
// said one by one in the result box, each scan checked, the files made off the dialog's
// thread and saved into the user's currency folder. The dialog owns it and passes on
// its keys and the teaching's scans; the session speaks and scans through its host.

#include <memory>
#include <string>

#include <QObject>
#include <QString>

class QWidget;
class TeachingHost;
class TeachingJob;
class TeachingSteps;

class TeachingSession : public QObject {
    Q_OBJECT

public:
    // window: the form's parent, and the window whose boxes a made currency waits for.
    TeachingSession(TeachingHost& host, QWidget* window);
    ~TeachingSession() override;

    // A currency is being taught: Enter scans its next step, Escape skips or stops.
    bool Active() const { return m_steps != nullptr; }
    // The currency taught; "" while none is.
    QString Name() const;
    // What the result box says while nothing happens: the step to scan, that the files
    // are being made, or that Enter saves them.
    QString StepText() const;

    // Asks for the currency in the form; true once the user gave one, and its first step
    // is to be said.
    bool Begin();
    // Enter: scans the current step, or makes the files once every step is done.
    void Next();
    // A scan started for this teaching has arrived: its file is taken, or removed.
    void OnScan(const std::string& path);
    // Escape: passes over the second bill's step, or stops once the user agrees; the
    // box then says what comes next. scanRunning: a scan for the step is on its way.
    void Escape(bool scanRunning);
    // Ends the teaching unsaid, the files being made dropped unread.
    void Stop();
    // After a box over the window closed: a currency made meanwhile is taken now.
    void Resume();
    // Once made() was emitted: the currency's files saved and chosen, unless a box is
    // still open over the window.
    void TakeMade();

signals:
    // The currency's files are made; the dialog calls TakeMade under its guard.
    void made();

private:
    void Finish();
    void End(const QString& said);
    QString UserCurrencyFolder() const;

    TeachingHost& m_host;
    QWidget* m_window;
    std::unique_ptr<TeachingSteps> m_steps;
    // While the files are made; dropped, and its result with it, when the teaching stops.
    std::unique_ptr<TeachingJob> m_job;
    // The user agreed to replace a file of the taught name, or there was none.
    bool m_mayReplace = false;
};
