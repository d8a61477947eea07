// SPDX-License-Identifier: GPL-3.0-or-later
// A small stand-in for the reader dialog, used to prove the screen-reader harness:
// a focused read-only box that answers Enter after a short delay, the way a scan does,
// and a message-box path for errors. Each Enter takes the next answer from the command
// line; an answer starting with '!' is shown in a message box instead.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstddef>
#include <vector>

namespace {

class ProbeDialog : public QDialog {
public:
    explicit ProbeDialog(std::vector<QString> answers) : m_answers(std::move(answers)) {
        setWindowTitle(QStringLiteral("Speech probe"));
        m_result = new QLineEdit(this);
        m_result->setObjectName(QStringLiteral("resultEdit"));
        m_result->setReadOnly(true);
        m_result->setAccessibleName(QStringLiteral("Result"));
        m_result->setText(QStringLiteral("Press enter to identify a bill."));

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &ProbeDialog::answerLater);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_result);
        layout->addWidget(buttons);
        m_result->setFocus();
    }

private:
    // Stands in for the scan: the answer arrives while the event loop keeps running.
    void answerLater() { QTimer::singleShot(300, this, &ProbeDialog::answer); }

    void answer() {
        if (m_next >= m_answers.size()) return;
        const QString text = m_answers[m_next++];
        if (text.startsWith(QLatin1Char('!'))) {
            QMessageBox::warning(this, QApplication::applicationName(), text.mid(1));
        } else {
            m_result->selectAll();
            m_result->setText(text);
        }
        m_result->setFocus();
    }

    std::vector<QString> m_answers;
    std::size_t m_next = 0;
    QLineEdit* m_result = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<QString> answers;
    for (int i = 1; i < argc; ++i) answers.push_back(QString::fromLocal8Bit(argv[i]));
    ProbeDialog dialog(std::move(answers));
    dialog.show();
    return dialog.exec();
}
