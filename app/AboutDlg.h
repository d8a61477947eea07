// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: name, version and maker; OK closes it.

#include <memory>

#include <QDialog>

namespace Ui {
class AboutDlg;
}

class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

private:
    std::unique_ptr<Ui::AboutDlg> m_ui;
};
