// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields that start the teaching of a currency: its name, its denominations, its
// bills' sizes and how it is scanned. Each field is labelled for the screen reader and
// reached with the keyboard alone; OK refuses what cannot be used and says why.

#include <optional>

#include <QDialog>
#include <QString>

#include "app/teaching/TeachingPlan.h"

class QLineEdit;
class QRadioButton;

class TeachingForm : public QDialog {
    Q_OBJECT

public:
    // folder: where the new currency will be saved, ending in '/'; a file of the same
    // name there is replaced only when the user says so.
    explicit TeachingForm(QString folder, QWidget* parent = nullptr);

    // What the user gave, once the dialog was accepted.
    const std::optional<TeachingPlan>& plan() const { return m_plan; }

    void accept() override;

private:
    std::optional<TeachingPlan> ReadFields();
    void Refuse(QLineEdit* field, const QString& why);
    // F1: what the fields want and which keys lead on.
    void ShowHelp();
    bool MayReplace(const QString& name);

    QString m_folder;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_denominations = nullptr;
    QLineEdit* m_widths = nullptr;
    QLineEdit* m_heights = nullptr;
    QRadioButton* m_colour = nullptr;
    QRadioButton* m_bitonal = nullptr;
    std::optional<TeachingPlan> m_plan;
};
