// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingForm.h"

#include <utility>

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/base/DialogText.h"
#include "app/widgets/FieldEdit.h"
#include "app/widgets/WrappingRadio.h"

namespace {

// A label's text as the screen reader should say it: without the mnemonic's ampersand
// or the colon (French puts a space before it).
QString Spoken(QString label) {
    // The colon goes before the trimming, so the space in front of it is then at the end and goes
    // too: "&Nom :" becomes "Nom :", then "Nom ", then "Nom".
    label.remove(QLatin1Char('&'));
    if (label.endsWith(QLatin1Char(':'))) label.chop(1);
    return label.trimmed();
}

QLineEdit* AddField(QFormLayout* form, const QString& label, const char* objectName) {
    // Made without a parent: the dialog becomes its owner when the form is added to the dialog's
    // layout.
    auto* field = new FieldEdit;
    field->setObjectName(QLatin1String(objectName));
    field->setAccessibleName(Spoken(label));
    form->addRow(label, field);
    return field;
}

}  // namespace

TeachingForm::TeachingForm(QString folder, QWidget* parent) : QDialog(parent), m_folder(std::move(folder)) {
    setWindowTitle(DialogText::TeachTitle());
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(DialogText::TeachIntro());
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    // Each label above its field: the form stays as narrow as its longest label, which a
    // large scaling needs, and its height does not change with its width.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_name = AddField(form, DialogText::NameLabel(), "teachName");
    m_denominations = AddField(form, DialogText::DenominationsLabel(), "teachDenominations");
    m_widths = AddField(form, DialogText::WidthsLabel(), "teachWidths");
    m_heights = AddField(form, DialogText::HeightsLabel(), "teachHeights");
    layout->addLayout(form);

    m_bitonal = new WrappingRadio(DialogText::BitonalChoice());
    m_bitonal->setObjectName(QStringLiteral("teachBitonal"));
    m_colour = new WrappingRadio(DialogText::ColourChoice());
    m_colour->setObjectName(QStringLiteral("teachColour"));
    // One choice is set from the start, so ReadFields needs to ask only the colour button.
    m_bitonal->setChecked(true);
    layout->addWidget(m_bitonal);
    layout->addWidget(m_colour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // This reaches the override below, which returns without closing the dialog when a field is
    // refused or a replacement declined.
    connect(buttons, &QDialogButtonBox::accepted, this, &TeachingForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TeachingForm::reject);
    layout->addWidget(buttons);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &TeachingForm::ShowHelp);
    m_name->setFocus();
}

void TeachingForm::ShowHelp() {
    // Remembered before the box takes the focus. The guarded pointer turns null should the widget
    // be destroyed while the box runs its own event loop.
    const QPointer<QWidget> focused = focusWidget();
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), DialogText::TeachHelp(), QMessageBox::Ok, this);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    activateWindow();
    // Back in the field the user was in, its text read again.
    if (focused) focused->setFocus(Qt::OtherFocusReason);
}

void TeachingForm::accept() {
    std::optional<TeachingPlan> plan = ReadFields();
    // ReadFields has already told the user why and put the focus in the field at fault.
    if (!plan) return;
    if (!MayReplace(plan->name)) {
        // After a No the dialog stays open with the name selected, so typing a different one
        // overwrites it. The other fields keep their text.
        activateWindow();
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    // Stored before the base class closes the dialog and signals acceptance, so that plan() is
    // filled for whoever answers that signal.
    m_plan = std::move(plan);
    QDialog::accept();
}

// Checks the fields from top to bottom and stops at the first one it cannot use, so the user sees
// one message at a time. The plan is returned only when all of them passed.
std::optional<TeachingPlan> TeachingForm::ReadFields() {
    TeachingPlan plan;
    // The name becomes part of the file names, so blanks around it are dropped before it is
    // checked.
    plan.name = m_name->text().trimmed();
    if (!UsableCurrencyName(plan.name)) {
        Refuse(m_name, DialogText::BadName());
        return std::nullopt;
    }
    std::optional<std::vector<std::int32_t>> denominations = ParseDenominations(m_denominations->text());
    if (!denominations) {
        Refuse(m_denominations, DialogText::BadDenominations());
        return std::nullopt;
    }
    plan.denominations = std::move(*denominations);
    const std::optional<std::vector<int>> widths = ParseMillimetres(m_widths->text());
    // Either a single size or exactly one for each denomination: with three denominations, one or
    // three widths pass and two are refused. It reads plan.denominations by reference, so the
    // denominations must be parsed before it is called.
    const auto fits = [&plan](const std::optional<std::vector<int>>& sizes) {
        return sizes && (sizes->size() == 1 || sizes->size() == plan.denominations.size());
    };
    if (!fits(widths)) {
        Refuse(m_widths, DialogText::BadWidths());
        return std::nullopt;
    }
    const std::optional<std::vector<int>> heights = ParseMillimetres(m_heights->text());
    if (!fits(heights)) {
        Refuse(m_heights, DialogText::BadHeights());
        return std::nullopt;
    }
    // Both lists are known to be present here, and each to hold one size or as many as there are
    // denominations. The result is dereferenced without a test on the strength of those checks, so
    // they must stay ahead of it.
    plan.sizes = *PairSizes(*widths, *heights, plan.denominations.size());
    plan.colour = m_colour->isChecked();
    return plan;
}

void TeachingForm::Refuse(QLineEdit* field, const QString& why) {
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), why, QMessageBox::Ok, this);
    box.exec();
    activateWindow();
    field->setFocus();
    // The refused text is selected so that typing replaces it.
    field->selectAll();
}

bool TeachingForm::MayReplace(const QString& name) {
    // The folder ends in '/', so the parts join into the same model path that SaveTaughtCurrency
    // writes. Without such a file there is nothing to ask and the name may be used.
    if (!QFileInfo::exists(m_folder + name + QStringLiteral(".ezm"))) return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), DialogText::ReplaceQuestion(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter alone must not lose a currency.
    box.setDefaultButton(QMessageBox::No);
    // Escape, or closing the box, counts as No as well, so only a deliberate Yes returns true.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
