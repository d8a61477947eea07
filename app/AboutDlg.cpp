#include "app/AboutDlg.h"

#include <QApplication>
#include <QStyle>

#include "ui_AboutDlg.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AboutDlg>())
{
    m_ui->setupUi(this);
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    m_ui->iconLabel->setPixmap(windowIcon().pixmap(side, side));
    // Spoken when the box opens, so the screen reader user hears what it says.
    setAccessibleDescription(m_ui->versionLabel->text() + QLatin1Char(' ') + m_ui->purposeLabel->text() +
                             QLatin1Char(' ') + m_ui->makerLabel->text());
    m_ui->okButton->setFocus();
}

CAboutDlg::~CAboutDlg() = default;
