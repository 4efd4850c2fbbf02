#include "Wembrel/app/AppSnapshots.h"

#include "DesignSystem/snapshots/SnapshotCatalogue.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace quendle;

namespace {

// Words that name the Mac and have no place in a text a Linux user reads.
const QRegularExpression &macWords()
{
    static const QRegularExpression words(
        QStringLiteral("\\bMacs?\\b|macOS|Finder|System Settings|Login Items|\u2318"));
    return words;
}

// Every text a widget shows or speaks: its own, its children's and the
// accessible names and tool tips of all of them.
QStringList widgetTexts(const QWidget *root)
{
    QList<const QWidget *> widgets { root };
    for (const QWidget *child : root->findChildren<QWidget *>())
        widgets.append(child);
    QStringList out;
    for (const QWidget *w : widgets) {
        out << w->accessibleName() << w->accessibleDescription() << w->toolTip() << w->windowTitle() << w->statusTip()
            << w->whatsThis();
        // Custom views that publish their text as a property.
        const QVariant text = w->property("text");
        if (text.metaType() == QMetaType::fromType<QString>())
            out << text.toString();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            out << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            out << button->text();
        if (const auto *line = qobject_cast<const QLineEdit *>(w))
            out << line->text() << line->placeholderText();
        if (const auto *edit = qobject_cast<const QTextEdit *>(w))
            out << edit->toPlainText() << edit->placeholderText();
        if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
            out << plain->toPlainText() << plain->placeholderText();
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i);
        }
    }
    out.removeAll(QString());
    return out;
}

// What custom views paint: a picture records every text item drawn, as
// big-endian UTF-16, so the strings are read back from its bytes at both
// alignments.
QString paintedText(QWidget *widget)
{
    QPicture picture;
    {
        QPainter painter(&picture);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const QByteArray bytes(picture.data(), qsizetype(picture.size()));
    QString out;
    for (int offset = 0; offset < 2; ++offset) {
        for (qsizetype i = offset; i + 1 < bytes.size(); i += 2)
            out.append(QChar(char16_t((uchar(bytes.at(i)) << 8) | uchar(bytes.at(i + 1)))));
        out.append(QChar(u'\n'));
    }
    return out;
}

// Paints a text and publishes nothing, as custom views do.
class PaintedOnly : public QWidget {
public:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawText(4, 16, QStringLiteral("Show in Finder")); }
};

} // namespace

TEST(AppSnapshotsTest, NoRenderedTextNamesTheMac)
{
    // The painted-text reader must see what a view draws, or the check below proves nothing.
    PaintedOnly probe;
    SnapshotCatalogue::render(&probe, QSize(120, 24), 1.0, Qt::black);
    ASSERT_TRUE(macWords().match(paintedText(&probe)).hasMatch());

    registerAppSnapshots();
    ASSERT_FALSE(SnapshotCatalogue::entries().isEmpty());
    for (const SnapshotEntry &entry : SnapshotCatalogue::entries()) {
        std::unique_ptr<QWidget> widget(entry.make());
        SnapshotCatalogue::render(widget.get(), entry.size, 1.0, entry.backdrop, entry.prepare);
        for (const QString &text : widgetTexts(widget.get())) {
            const QRegularExpressionMatch match = macWords().match(text);
            EXPECT_FALSE(match.hasMatch()) << entry.name.toStdString() << ": " << text.toStdString();
        }
        const QString painted = paintedText(widget.get());
        const QRegularExpressionMatch match = macWords().match(painted);
        EXPECT_FALSE(match.hasMatch()) << entry.name.toStdString() << " paints "
                                       << painted.mid(qMax(0, match.capturedStart() - 30), 70).toStdString();
    }
}
