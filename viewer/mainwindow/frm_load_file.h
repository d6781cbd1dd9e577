#pragma once

#include <QTimer>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QProgressBar;
QT_END_NAMESPACE

// The progress window of the PGN import: the file's path as caption, a bar of the
// percentage read and the number of games imported so far.
class FrmLoadFile final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmLoadFile)
public:
    explicit FrmLoadFile(QWidget *owner);

    // Captions the window with the path and shows it, without blocking, once the
    // import has taken ShowDelayMs.
    void start(const QString &path);
    void setProgress(int count, int percent);
    void finish();

    static constexpr int ShowDelayMs = 300;

private:
    QTimer m_showTimer;
    QProgressBar *m_progressBar1 = nullptr;
    QLabel *m_lblFileCount = nullptr;
    int m_count = 0; // games imported, shown with each new percentage and at the end
};
