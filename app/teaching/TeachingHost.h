// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a teaching asks of the window it runs in: the result box, message boxes and the
// scanner. The main dialog is it; the teaching sees none of its widgets.

#include <QString>

class TeachingHost {
public:
    // The result box says text, as the answer to the user's key.
    virtual void Say(const QString& text) = 0;
    // The result box says text that no key brought: the screen reader is made to read it.
    virtual void Tell(const QString& text) = 0;
    // A scan that gave nothing: said in the box, which holds it, and in a message box.
    virtual void ShowFailure(const QString& text) = 0;
    virtual void ShowMessage(const QString& text) = 0;
    // A question whose default is No, so that Enter alone loses nothing.
    virtual bool AskYesNo(const QString& question) = 0;
    // Scans a bill for the step, as OK does: from the chosen scanner, once one is listed.
    virtual void ScanBill(bool colour, double billHeight) = 0;
    // The taught currency's files are saved in folder: it is listed and chosen.
    virtual void CurrencyTaught(const QString& name, const QString& folder) = 0;

protected:
    ~TeachingHost() = default;
};
