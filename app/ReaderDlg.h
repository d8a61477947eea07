#pragma once
// The main dialog: the result box, the currency and scanner lists, OK, Save Image and
// Cancel, and the scanner control it drives.

#include <functional>
#include <memory>
#include <string>

#include <QDialog>
#include <QString>

#include "app/ScanImage.h"
#include "app/WaitCursor.h"
#include "scanner/Dispatch.h"
#include "scanner/TwainInterface.h"

class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace Ui {
class ReaderDlg;
}

class CReaderDlg : public QDialog {
    Q_OBJECT

public:
    // The dialog owns the scanner control and connects its events before returning; a
    // control that discovers its sources asynchronously is started after this.
    // folder: where the model files and the Images folder live, ending in '/'; empty
    // means the executable's folder.
    explicit CReaderDlg(std::unique_ptr<IDispatchTarget> control, QString folder = QString(),
                        QWidget* parent = nullptr);
    ~CReaderDlg() override;

    QLineEdit* resultEdit() const;
    const QString& folder() const { return m_folder; }

    // The title of every message box the dialog shows.
    static QString ApplicationName();

    // QDialog ends on Enter through accept() and on Escape through reject(); here OK
    // scans instead and every way of closing goes through OnCancel.
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Message and event handlers.
    void OnInitDialog();
    void OnSourceListReady();
    void OnOK();
    void OnImageAcquired();
    void OnScanFailed();
    void OnSaveImage();
    void OnCancel();
    void OnSysCommand(int command);
    void OnClose(QCloseEvent* event);
    void OnHelp();

    bool LoadScanImage(const std::string& path);
    void IdentifyScan();
    void LoadCurrencyModels(const QString& currency);
    bool SaveHeldImage(const QString& path, QString* reason);

    void ConnectHandlers();
    void ShowMessage(const QString& text);
    void RunModal(QDialog& box);
    // Runs one handler; a file or scanner failure that escapes it is told to the user,
    // and the attempt it belonged to ends.
    void Guarded(const std::function<void()>& handler);
    void AddDialogActions(QMenu* menu);
    void ShowContextMenu(QWidget* widget, const QPoint& globalPos);
    void ShowOneRow(QListWidget* list);

    std::unique_ptr<Ui::ReaderDlg> m_ui;
    std::unique_ptr<IDispatchTarget> m_control;

    QPushButton* m_saveImageButton = nullptr;
    QListWidget* m_scannerList = nullptr;
    QPushButton* m_okButton = nullptr;
    QListWidget* m_currencyList = nullptr;
    QLineEdit* m_resultEdit = nullptr;
    CTWAINInterface m_scanner;
    ScanImage m_image;
    bool m_colour = false;
    double m_billHeight = 0.0;
    QString m_currency;
    QString m_scanSource;
    QString m_folder;
    WaitCursor m_waitCursor;
    // Between Acquire and the control's answer: the scan runs on, and another Enter
    // would only queue behind it and hold up the window.
    bool m_scanRunning = false;
};
