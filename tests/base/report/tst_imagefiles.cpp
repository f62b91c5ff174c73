// Image files named by a report layout are outside input, read by both drawing devices: a FIFO
// must not block the run (nor hand over what some writer pushes into it), a file beyond the
// bound is not read at all, and either draws as the placeholder.
#include "kivtest.h"

#include "pdferror.h"
#include "pdfimage.h"
#include "qtimage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <type_traits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Report;

namespace {

// 64 x 1,048,576 = 67,108,864 bytes: the largest image file a report reads.
constexpr qint64 kImageFileBound = 64 * 1024 * 1024;

QByteArray SmallPng()
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Waits for a reader on the FIFO and hands it a whole PNG: a reader that opens the FIFO gets a
// valid image, so only refusing it leaves the placeholder. Without a reader it just stops.
class FifoImageWriter
{
public:
    FifoImageWriter(const QByteArray &path, const QByteArray &bytes)
        : m_thread([this, path, bytes] { Serve(path, bytes); })
    {
    }
    ~FifoImageWriter()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void Serve(const QByteArray &path, const QByteArray &bytes)
    {
        while (!m_stop) {
            // Without a reader this open fails at once (ENXIO) instead of waiting for one.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            qint64 written = 0;
            while (written < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
                if (n <= 0 && errno != EINTR)
                    break;
                if (n > 0)
                    written += n;
            }
            ::close(fd);
            return;
        }
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

std::unique_ptr<IBaseImage> LoadImage(const QString &device, const QString &path,
                                      HPDF_Doc document, PdfErrorState *errors)
{
    if (device == QLatin1String("pdf"))
        return std::make_unique<PdfImage>(document, path, errors);
    return std::make_unique<QtImage>(path);
}

} // namespace

class ImageFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_png = SmallPng();
        QVERIFY(!m_png.isEmpty());
        QFile small(m_dir.filePath(QStringLiteral("logo.png")));
        QVERIFY(small.open(QIODevice::WriteOnly));
        QCOMPARE(small.write(m_png), qint64(m_png.size()));
        small.close();
        // The same PNG followed by zeros up to the bound and one byte beyond it: both readers
        // stop at the PNG's end, so only the size refuses the second one.
        for (const auto &[name, size] : {std::pair<const char *, qint64>{"atbound.png", kImageFileBound},
                                         {"overbound.png", kImageFileBound + 1}}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(m_png), qint64(m_png.size()));
            QVERIFY(file.resize(size));
        }
    }

    void readWithinBound_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        for (const char *device : {"qt", "pdf"}) {
            const QString d = QString::fromLatin1(device);
            QTest::newRow(qPrintable(d + " small png")) << d << "logo.png" << true;
            QTest::newRow(qPrintable(d + " at the bound")) << d << "atbound.png" << true;
            QTest::newRow(qPrintable(d + " one byte over")) << d << "overbound.png" << false;
            QTest::newRow(qPrintable(d + " fifo")) << d << "fifo.png" << false;
            QTest::newRow(qPrintable(d + " missing")) << d << "missing.png" << false;
        }
    }

    void readWithinBound()
    {
        QFETCH(QString, device);
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QString path = m_dir.filePath(name);
        std::unique_ptr<FifoImageWriter> writer;
        if (name == QLatin1String("fifo.png")) {
            // A FIFO of its own for each row: a writer serves one reader.
            path = m_dir.filePath(device + QLatin1String("-fifo.png"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            writer = std::make_unique<FifoImageWriter>(QFile::encodeName(path), m_png);
        }
        PdfErrorState errors;
        const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> document(
            HPDF_New(PdfErrorHandler, &errors), &HPDF_Free);
        QVERIFY(document);
        const std::unique_ptr<IBaseImage> image =
            LoadImage(device, path, document.get(), &errors);
        writer.reset();
        QCOMPARE(image->IsValid(), valid);
        // The picture is 4 x 3 pixels; the placeholder takes 18 x 20.
        QCOMPARE(image->GetImageSize(), valid ? qMakePair(4.0, 3.0) : qMakePair(18.0, 20.0));
        QVERIFY2(!errors.HasError(), qPrintable(errors.GetErrorText()));
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_png;
};

QTEST_GUILESS_MAIN(ImageFilesTest)
#include "tst_imagefiles.moc"
