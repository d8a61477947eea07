// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutDlg.h"

#include <QApplication>
#include <QStyle>

#include "app/base/DialogText.h"
#include "ui_AboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AboutDlg>()) {
    m_ui->setupUi(this);
    m_ui->versionLabel->setText(DialogText::Version());
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    m_ui->iconLabel->setPixmap(windowIcon().pixmap(side, side));
    // No description of its own: the screen reader already reads the box's labels when
    // it opens, and a description would have it read them twice.
    m_ui->okButton->setFocus();
}

CAboutDlg::~CAboutDlg() = default;
