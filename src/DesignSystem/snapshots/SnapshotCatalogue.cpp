#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>
#include <QScopeGuard>

#include <cstdio>
#include <memory>

#include "DesignSystem/tokens/AnimationClock.h"

namespace quendle {

namespace {

QtMessageHandler outerHandler = nullptr;

// Offscreen windows have no window manager to tell their size limits to, and
// Qt says so for every view whose layout sets a minimum size: that line says
// nothing about our views.
void snapshotMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (outerHandler)
        outerHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

QList<SnapshotEntry> &SnapshotCatalogue::entries()
{
    static QList<SnapshotEntry> list;
    return list;
}

void SnapshotCatalogue::add(SnapshotEntry entry)
{
    entries().append(std::move(entry));
}

QImage SnapshotCatalogue::render(QWidget *widget, QSize size, double scale, const QColor &backdrop,
                                 const std::function<void(QWidget *)> &prepare)
{
    if (size.isEmpty())
        size = widget->sizeHint().expandedTo(QSize(1, 1));
    // Pictures show settled states: the animation clock is stepped past every
    // animation the view or its preparation started.
    AnimationClock &clock = AnimationClock::shared();
    const bool wasManual = clock.isManual();
    clock.setManual(true);
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->resize(size);
    widget->show();
    QApplication::processEvents();
    if (prepare) {
        prepare(widget);
        QApplication::processEvents();
    }
    clock.advance(10);
    QApplication::processEvents();
    clock.setManual(wasManual);
    QImage image(QSize(qRound(size.width() * scale), qRound(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(backdrop);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage SnapshotCatalogue::render(const SnapshotEntry &entry)
{
    std::unique_ptr<QWidget> widget(entry.make());
    return render(widget.get(), entry.size, entry.scale, entry.backdrop, entry.prepare);
}

int SnapshotCatalogue::writeAll(const QString &dir, const QString &filter)
{
    int written = 0;
    outerHandler = qInstallMessageHandler(snapshotMessages);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(outerHandler); });
    for (const SnapshotEntry &entry : entries()) {
        if (!filter.isEmpty() && !entry.name.contains(filter))
            continue;
        const QString path = QDir(dir).filePath(entry.name + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!render(entry).save(path, "PNG"))
            return -1;
        ++written;
    }
    return written;
}

} // namespace quendle
