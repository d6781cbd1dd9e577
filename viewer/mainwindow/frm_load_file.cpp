#include "frm_load_file.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

FrmLoadFile::FrmLoadFile(QWidget *owner) : QWidget(owner, Qt::Dialog)
{
    setObjectName(QStringLiteral("frmLoadFile"));
    setWindowTitle(QStringLiteral("Quorva - Loading..."));
    setWindowModality(Qt::NonModal);
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &QWidget::show);
    auto *layout = new QVBoxLayout(this);
    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 100);
    m_lblFileCount = new QLabel(this);
    m_lblFileCount->setObjectName(QStringLiteral("lblFileCount"));
    layout->addWidget(m_progressBar1);
    layout->addWidget(m_lblFileCount);
    resize(360, sizeHint().height());
}

void FrmLoadFile::start(const QString &path)
{
    m_progressBar1->setValue(0);
    m_progressBar1->setVisible(true);
    m_count = 0;
    m_lblFileCount->clear();
    setWindowTitle(path);
    // A file read in a blink is not worth a window that flashes up and away.
    m_showTimer.start(ShowDelayMs);
}

// The label is set with each new percentage only, and at the end, so a file of a
// million games does not spend its time setting a label nobody sees.
void FrmLoadFile::setProgress(int count, int percent)
{
    m_count = count;
    if (percent <= 100 && percent != m_progressBar1->value()) {
        m_lblFileCount->setText(QString::number(count) + QStringLiteral(" Games Imported"));
        m_progressBar1->setValue(percent);
    }
}

void FrmLoadFile::finish()
{
    m_lblFileCount->setText(QString::number(m_count) + QStringLiteral(" Games Imported"));
    m_showTimer.stop();
    // The main window takes the focus back, as the window manager would give it back.
    const bool hadFocus = isVisible() && QGuiApplication::focusWindow() == windowHandle();
    hide();
    if (hadFocus && parentWidget())
        parentWidget()->activateWindow();
}
