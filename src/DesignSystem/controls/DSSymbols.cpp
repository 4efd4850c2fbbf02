#include "DesignSystem/controls/DSSymbols.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "DesignSystem/controls/DSPaint.h"

namespace quendle {

namespace {
const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> t = {
    {QStringLiteral("01.square"), QStringLiteral(":/icons/regular/binary.svg")},
    {QStringLiteral("accessibility"), QStringLiteral(":/icons/regular/person-arms-spread.svg")},
    {QStringLiteral("airplayaudio"), QStringLiteral(":/icons/regular/airplay.svg")},
    {QStringLiteral("airpod.left"), QStringLiteral(":/icons/regular/ear.svg")},
    {QStringLiteral("airpod.right"), QStringLiteral(":/icons/regular/ear.svg")},
    {QStringLiteral("airpodpro.left"), QStringLiteral(":/icons/regular/ear.svg")},
    {QStringLiteral("airpodpro.right"), QStringLiteral(":/icons/regular/ear.svg")},
    {QStringLiteral("airpods.chargingcase.fill"), QStringLiteral(":/icons/fill/headphones-fill.svg")},
    {QStringLiteral("airpodsmax"), QStringLiteral(":/icons/regular/headphones.svg")},
    {QStringLiteral("airpodspro"), QStringLiteral(":/icons/regular/headphones.svg")},
    {QStringLiteral("airpodspro.chargingcase.wireless.fill"), QStringLiteral(":/icons/fill/headphones-fill.svg")},
    {QStringLiteral("app"), QStringLiteral(":/icons/regular/app-window.svg")},
    {QStringLiteral("app.dashed"), QStringLiteral(":/icons/regular/selection.svg")},
    {QStringLiteral("app.fill"), QStringLiteral(":/icons/fill/app-window-fill.svg")},
    {QStringLiteral("arrow.clockwise"), QStringLiteral(":/icons/regular/arrow-clockwise.svg")},
    {QStringLiteral("arrow.counterclockwise"), QStringLiteral(":/icons/regular/arrow-counter-clockwise.svg")},
    {QStringLiteral("arrow.down"), QStringLiteral(":/icons/regular/arrow-down.svg")},
    {QStringLiteral("arrow.down.circle"), QStringLiteral(":/icons/regular/arrow-circle-down.svg")},
    {QStringLiteral("arrow.down.circle.fill"), QStringLiteral(":/icons/fill/arrow-circle-down-fill.svg")},
    {QStringLiteral("arrow.down.right.and.arrow.up.left"), QStringLiteral(":/icons/regular/arrows-in.svg")},
    {QStringLiteral("arrow.down.to.line"), QStringLiteral(":/icons/regular/arrow-line-down.svg")},
    {QStringLiteral("arrow.left.arrow.right"), QStringLiteral(":/icons/regular/arrows-left-right.svg")},
    {QStringLiteral("arrow.right"), QStringLiteral(":/icons/regular/arrow-right.svg")},
    {QStringLiteral("arrow.right.circle"), QStringLiteral(":/icons/regular/arrow-circle-right.svg")},
    {QStringLiteral("arrow.right.doc.on.clipboard"), QStringLiteral(":/icons/regular/clipboard-text.svg")},
    {QStringLiteral("arrow.triangle.branch"), QStringLiteral(":/icons/regular/git-branch.svg")},
    {QStringLiteral("arrow.triangle.pull"), QStringLiteral(":/icons/regular/git-pull-request.svg")},
    {QStringLiteral("arrow.turn.down.right"), QStringLiteral(":/icons/regular/arrow-elbow-down-right.svg")},
    {QStringLiteral("arrow.up"), QStringLiteral(":/icons/regular/arrow-up.svg")},
    {QStringLiteral("arrow.up.circle.fill"), QStringLiteral(":/icons/fill/arrow-circle-up-fill.svg")},
    {QStringLiteral("arrow.up.forward"), QStringLiteral(":/icons/regular/arrow-up-right.svg")},
    {QStringLiteral("arrow.up.forward.app"), QStringLiteral(":/icons/regular/arrow-square-out.svg")},
    {QStringLiteral("arrow.up.forward.app.fill"), QStringLiteral(":/icons/fill/arrow-square-out-fill.svg")},
    {QStringLiteral("arrow.up.left.and.arrow.down.right"), QStringLiteral(":/icons/regular/arrows-out.svg")},
    {QStringLiteral("arrow.up.right.square"), QStringLiteral(":/icons/regular/arrow-square-up-right.svg")},
    {QStringLiteral("arrow.uturn.backward"), QStringLiteral(":/icons/regular/arrow-u-up-left.svg")},
    {QStringLiteral("arrowtriangle.down.fill"), QStringLiteral(":/icons/fill/caret-down-fill.svg")},
    {QStringLiteral("arrowtriangle.up.fill"), QStringLiteral(":/icons/fill/caret-up-fill.svg")},
    {QStringLiteral("asterisk"), QStringLiteral(":/icons/regular/asterisk.svg")},
    {QStringLiteral("backward.fill"), QStringLiteral(":/icons/fill/rewind-fill.svg")},
    {QStringLiteral("battery.0percent"), QStringLiteral(":/icons/regular/battery-empty.svg")},
    {QStringLiteral("battery.100.bolt"), QStringLiteral(":/icons/regular/battery-charging.svg")},
    {QStringLiteral("battery.100percent"), QStringLiteral(":/icons/regular/battery-full.svg")},
    {QStringLiteral("battery.25"), QStringLiteral(":/icons/regular/battery-low.svg")},
    {QStringLiteral("battery.25percent"), QStringLiteral(":/icons/regular/battery-low.svg")},
    {QStringLiteral("battery.50percent"), QStringLiteral(":/icons/regular/battery-medium.svg")},
    {QStringLiteral("battery.75"), QStringLiteral(":/icons/regular/battery-high.svg")},
    {QStringLiteral("battery.75percent"), QStringLiteral(":/icons/regular/battery-high.svg")},
    {QStringLiteral("beats.headphones"), QStringLiteral(":/icons/regular/headphones.svg")},
    {QStringLiteral("bell"), QStringLiteral(":/icons/regular/bell.svg")},
    {QStringLiteral("bell.badge"), QStringLiteral(":/icons/regular/bell-ringing.svg")},
    {QStringLiteral("bell.badge.fill"), QStringLiteral(":/icons/fill/bell-ringing-fill.svg")},
    {QStringLiteral("bell.fill"), QStringLiteral(":/icons/fill/bell-fill.svg")},
    {QStringLiteral("bird.fill"), QStringLiteral(":/icons/fill/bird-fill.svg")},
    {QStringLiteral("bolt.fill"), QStringLiteral(":/icons/fill/lightning-fill.svg")},
    {QStringLiteral("book.closed"), QStringLiteral(":/icons/regular/book.svg")},
    {QStringLiteral("briefcase.fill"), QStringLiteral(":/icons/fill/briefcase-fill.svg")},
    {QStringLiteral("bubbles.and.sparkles"), QStringLiteral(":/icons/regular/sparkle.svg")},
    {QStringLiteral("cable.connector.horizontal"), QStringLiteral(":/icons/regular/plug.svg")},
    {QStringLiteral("calendar"), QStringLiteral(":/icons/regular/calendar-blank.svg")},
    {QStringLiteral("camera"), QStringLiteral(":/icons/regular/camera.svg")},
    {QStringLiteral("camera.fill"), QStringLiteral(":/icons/fill/camera-fill.svg")},
    {QStringLiteral("car.fill"), QStringLiteral(":/icons/fill/car-fill.svg")},
    {QStringLiteral("character.textbox"), QStringLiteral(":/icons/regular/textbox.svg")},
    {QStringLiteral("checklist"), QStringLiteral(":/icons/regular/list-checks.svg")},
    {QStringLiteral("checkmark"), QStringLiteral(":/icons/regular/check.svg")},
    {QStringLiteral("checkmark.circle"), QStringLiteral(":/icons/regular/check-circle.svg")},
    {QStringLiteral("checkmark.circle.fill"), QStringLiteral(":/icons/fill/check-circle-fill.svg")},
    {QStringLiteral("checkmark.seal"), QStringLiteral(":/icons/regular/seal-check.svg")},
    {QStringLiteral("checkmark.seal.fill"), QStringLiteral(":/icons/fill/seal-check-fill.svg")},
    {QStringLiteral("checkmark.shield"), QStringLiteral(":/icons/regular/shield-check.svg")},
    {QStringLiteral("checkmark.shield.fill"), QStringLiteral(":/icons/fill/shield-check-fill.svg")},
    {QStringLiteral("checkmark.square"), QStringLiteral(":/icons/regular/check-square.svg")},
    {QStringLiteral("checkmark.square.fill"), QStringLiteral(":/icons/fill/check-square-fill.svg")},
    {QStringLiteral("chevron.down"), QStringLiteral(":/icons/regular/caret-down.svg")},
    {QStringLiteral("chevron.left"), QStringLiteral(":/icons/regular/caret-left.svg")},
    {QStringLiteral("chevron.left.forwardslash.chevron.right"), QStringLiteral(":/icons/regular/code.svg")},
    {QStringLiteral("chevron.right"), QStringLiteral(":/icons/regular/caret-right.svg")},
    {QStringLiteral("chevron.up"), QStringLiteral(":/icons/regular/caret-up.svg")},
    {QStringLiteral("circle.lefthalf.filled"), QStringLiteral(":/icons/regular/circle-half.svg")},
    {QStringLiteral("clock"), QStringLiteral(":/icons/regular/clock.svg")},
    {QStringLiteral("clock.arrow.circlepath"), QStringLiteral(":/icons/regular/clock-counter-clockwise.svg")},
    {QStringLiteral("clock.badge.exclamationmark"), QStringLiteral(":/icons/regular/clock-countdown.svg")},
    {QStringLiteral("clock.badge.exclamationmark.fill"), QStringLiteral(":/icons/fill/clock-countdown-fill.svg")},
    {QStringLiteral("clock.fill"), QStringLiteral(":/icons/fill/clock-fill.svg")},
    {QStringLiteral("cloud.bolt.rain.fill"), QStringLiteral(":/icons/fill/cloud-lightning-fill.svg")},
    {QStringLiteral("cloud.drizzle.fill"), QStringLiteral(":/icons/fill/cloud-rain-fill.svg")},
    {QStringLiteral("cloud.fill"), QStringLiteral(":/icons/fill/cloud-fill.svg")},
    {QStringLiteral("cloud.fog.fill"), QStringLiteral(":/icons/fill/cloud-fog-fill.svg")},
    {QStringLiteral("cloud.heavyrain.fill"), QStringLiteral(":/icons/fill/cloud-rain-fill.svg")},
    {QStringLiteral("cloud.moon.fill"), QStringLiteral(":/icons/fill/cloud-moon-fill.svg")},
    {QStringLiteral("cloud.rain.fill"), QStringLiteral(":/icons/fill/cloud-rain-fill.svg")},
    {QStringLiteral("cloud.snow.fill"), QStringLiteral(":/icons/fill/cloud-snow-fill.svg")},
    {QStringLiteral("cloud.sun"), QStringLiteral(":/icons/regular/cloud-sun.svg")},
    {QStringLiteral("cloud.sun.fill"), QStringLiteral(":/icons/fill/cloud-sun-fill.svg")},
    {QStringLiteral("command"), QStringLiteral(":/icons/regular/command.svg")},
    {QStringLiteral("cpu"), QStringLiteral(":/icons/regular/cpu.svg")},
    {QStringLiteral("cpu.fill"), QStringLiteral(":/icons/fill/cpu-fill.svg")},
    {QStringLiteral("cup.and.saucer"), QStringLiteral(":/icons/regular/coffee.svg")},
    {QStringLiteral("cup.and.saucer.fill"), QStringLiteral(":/icons/fill/coffee-fill.svg")},
    {QStringLiteral("curlybraces"), QStringLiteral(":/icons/regular/brackets-curly.svg")},
    {QStringLiteral("cursorarrow.click"), QStringLiteral(":/icons/regular/cursor-click.svg")},
    {QStringLiteral("cursorarrow.motionlines"), QStringLiteral(":/icons/regular/cursor.svg")},
    {QStringLiteral("delete.left.fill"), QStringLiteral(":/icons/fill/backspace-fill.svg")},
    {QStringLiteral("display"), QStringLiteral(":/icons/regular/monitor.svg")},
    {QStringLiteral("doc"), QStringLiteral(":/icons/regular/file.svg")},
    {QStringLiteral("doc.on.clipboard"), QStringLiteral(":/icons/regular/clipboard.svg")},
    {QStringLiteral("doc.on.clipboard.fill"), QStringLiteral(":/icons/fill/clipboard-fill.svg")},
    {QStringLiteral("doc.on.doc"), QStringLiteral(":/icons/regular/copy.svg")},
    {QStringLiteral("doc.plaintext"), QStringLiteral(":/icons/regular/file-text.svg")},
    {QStringLiteral("doc.text"), QStringLiteral(":/icons/regular/file-text.svg")},
    {QStringLiteral("doc.text.fill"), QStringLiteral(":/icons/fill/file-text-fill.svg")},
    {QStringLiteral("doc.text.magnifyingglass"), QStringLiteral(":/icons/regular/file-magnifying-glass.svg")},
    {QStringLiteral("dock.rectangle"), QStringLiteral(":/icons/regular/rows.svg")},
    {QStringLiteral("dot.radiowaves.left.and.right"), QStringLiteral(":/icons/regular/broadcast.svg")},
    {QStringLiteral("drop.fill"), QStringLiteral(":/icons/fill/drop-fill.svg")},
    {QStringLiteral("eject.fill"), QStringLiteral(":/icons/fill/eject-fill.svg")},
    {QStringLiteral("ellipsis"), QStringLiteral(":/icons/regular/dots-three.svg")},
    {QStringLiteral("ellipsis.circle"), QStringLiteral(":/icons/regular/dots-three-circle.svg")},
    {QStringLiteral("envelope"), QStringLiteral(":/icons/regular/envelope-simple.svg")},
    {QStringLiteral("envelope.fill"), QStringLiteral(":/icons/fill/envelope-simple-fill.svg")},
    {QStringLiteral("exclamationmark"), QStringLiteral(":/icons/regular/exclamation-mark.svg")},
    {QStringLiteral("exclamationmark.circle"), QStringLiteral(":/icons/regular/warning-circle.svg")},
    {QStringLiteral("exclamationmark.shield"), QStringLiteral(":/icons/regular/shield-warning.svg")},
    {QStringLiteral("exclamationmark.shield.fill"), QStringLiteral(":/icons/fill/shield-warning-fill.svg")},
    {QStringLiteral("exclamationmark.triangle"), QStringLiteral(":/icons/regular/warning.svg")},
    {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral(":/icons/fill/warning-fill.svg")},
    {QStringLiteral("externaldrive"), QStringLiteral(":/icons/regular/hard-drive.svg")},
    {QStringLiteral("externaldrive.fill"), QStringLiteral(":/icons/fill/hard-drive-fill.svg")},
    {QStringLiteral("eye"), QStringLiteral(":/icons/regular/eye.svg")},
    {QStringLiteral("eye.fill"), QStringLiteral(":/icons/fill/eye-fill.svg")},
    {QStringLiteral("eyedropper"), QStringLiteral(":/icons/regular/eyedropper.svg")},
    {QStringLiteral("figure.cooldown"), QStringLiteral(":/icons/regular/person-simple-tai-chi.svg")},
    {QStringLiteral("figure.walk"), QStringLiteral(":/icons/regular/person-simple-walk.svg")},
    {QStringLiteral("film.fill"), QStringLiteral(":/icons/fill/film-strip-fill.svg")},
    {QStringLiteral("fish.fill"), QStringLiteral(":/icons/fill/fish-fill.svg")},
    {QStringLiteral("flame.fill"), QStringLiteral(":/icons/fill/flame-fill.svg")},
    {QStringLiteral("folder"), QStringLiteral(":/icons/regular/folder.svg")},
    {QStringLiteral("folder.badge.plus"), QStringLiteral(":/icons/regular/folder-plus.svg")},
    {QStringLiteral("folder.badge.questionmark"), QStringLiteral(":/icons/regular/folder-dashed.svg")},
    {QStringLiteral("folder.fill"), QStringLiteral(":/icons/fill/folder-fill.svg")},
    {QStringLiteral("fork.knife"), QStringLiteral(":/icons/regular/fork-knife.svg")},
    {QStringLiteral("forward.fill"), QStringLiteral(":/icons/fill/fast-forward-fill.svg")},
    {QStringLiteral("gauge.with.dots.needle.100percent"), QStringLiteral(":/icons/regular/gauge.svg")},
    {QStringLiteral("gauge.with.dots.needle.67percent"), QStringLiteral(":/icons/regular/gauge.svg")},
    {QStringLiteral("gauge.with.needle"), QStringLiteral(":/icons/regular/gauge.svg")},
    {QStringLiteral("gearshape"), QStringLiteral(":/icons/regular/gear-six.svg")},
    {QStringLiteral("gearshape.2"), QStringLiteral(":/icons/regular/gear-six.svg")},
    {QStringLiteral("gearshape.2.fill"), QStringLiteral(":/icons/fill/gear-six-fill.svg")},
    {QStringLiteral("gearshape.fill"), QStringLiteral(":/icons/fill/gear-fill.svg")},
    {QStringLiteral("globe"), QStringLiteral(":/icons/regular/globe.svg")},
    {QStringLiteral("hammer"), QStringLiteral(":/icons/regular/hammer.svg")},
    {QStringLiteral("hammer.fill"), QStringLiteral(":/icons/fill/hammer-fill.svg")},
    {QStringLiteral("hand.raised"), QStringLiteral(":/icons/regular/hand-palm.svg")},
    {QStringLiteral("hand.raised.fill"), QStringLiteral(":/icons/fill/hand-palm-fill.svg")},
    {QStringLiteral("headphones"), QStringLiteral(":/icons/regular/headphones.svg")},
    {QStringLiteral("heart.fill"), QStringLiteral(":/icons/fill/heart-fill.svg")},
    {QStringLiteral("hifispeaker.fill"), QStringLiteral(":/icons/fill/speaker-hifi-fill.svg")},
    {QStringLiteral("hourglass"), QStringLiteral(":/icons/regular/hourglass.svg")},
    {QStringLiteral("house.fill"), QStringLiteral(":/icons/fill/house-fill.svg")},
    {QStringLiteral("info.circle"), QStringLiteral(":/icons/regular/info.svg")},
    {QStringLiteral("info.circle.fill"), QStringLiteral(":/icons/fill/info-fill.svg")},
    {QStringLiteral("internaldrive"), QStringLiteral(":/icons/regular/hard-drives.svg")},
    {QStringLiteral("internaldrive.fill"), QStringLiteral(":/icons/fill/hard-drives-fill.svg")},
    {QStringLiteral("key"), QStringLiteral(":/icons/regular/key.svg")},
    {QStringLiteral("key.fill"), QStringLiteral(":/icons/fill/key-fill.svg")},
    {QStringLiteral("keyboard"), QStringLiteral(":/icons/regular/keyboard.svg")},
    {QStringLiteral("laptopcomputer"), QStringLiteral(":/icons/regular/laptop.svg")},
    {QStringLiteral("largecircle.fill.circle"), QStringLiteral(":/icons/regular/record.svg")},
    {QStringLiteral("leaf.fill"), QStringLiteral(":/icons/fill/leaf-fill.svg")},
    {QStringLiteral("line.3.horizontal.decrease"), QStringLiteral(":/icons/regular/funnel-simple.svg")},
    {QStringLiteral("link"), QStringLiteral(":/icons/regular/link.svg")},
    {QStringLiteral("list.bullet"), QStringLiteral(":/icons/regular/list-bullets.svg")},
    {QStringLiteral("list.bullet.rectangle"), QStringLiteral(":/icons/regular/list-bullets.svg")},
    {QStringLiteral("location.fill"), QStringLiteral(":/icons/fill/map-pin-fill.svg")},
    {QStringLiteral("lock.fill"), QStringLiteral(":/icons/fill/lock-fill.svg")},
    {QStringLiteral("lock.open"), QStringLiteral(":/icons/regular/lock-open.svg")},
    {QStringLiteral("lock.shield"), QStringLiteral(":/icons/regular/shield.svg")},
    {QStringLiteral("lock.shield.fill"), QStringLiteral(":/icons/fill/shield-fill.svg")},
    {QStringLiteral("lock.slash"), QStringLiteral(":/icons/regular/lock-open.svg")},
    {QStringLiteral("macwindow"), QStringLiteral(":/icons/regular/browser.svg")},
    {QStringLiteral("magnifyingglass"), QStringLiteral(":/icons/regular/magnifying-glass.svg")},
    {QStringLiteral("memorychip"), QStringLiteral(":/icons/regular/memory.svg")},
    {QStringLiteral("message.fill"), QStringLiteral(":/icons/fill/chat-circle-fill.svg")},
    {QStringLiteral("mic.fill"), QStringLiteral(":/icons/fill/microphone-fill.svg")},
    {QStringLiteral("mic.slash"), QStringLiteral(":/icons/regular/microphone-slash.svg")},
    {QStringLiteral("mic.slash.fill"), QStringLiteral(":/icons/fill/microphone-slash-fill.svg")},
    {QStringLiteral("minus"), QStringLiteral(":/icons/regular/minus.svg")},
    {QStringLiteral("minus.circle"), QStringLiteral(":/icons/regular/minus-circle.svg")},
    {QStringLiteral("moon"), QStringLiteral(":/icons/regular/moon-stars.svg")},
    {QStringLiteral("moon.fill"), QStringLiteral(":/icons/fill/moon-fill.svg")},
    {QStringLiteral("moon.stars.fill"), QStringLiteral(":/icons/fill/moon-stars-fill.svg")},
    {QStringLiteral("moon.zzz"), QStringLiteral(":/icons/regular/moon-stars.svg")},
    {QStringLiteral("moon.zzz.fill"), QStringLiteral(":/icons/fill/moon-stars-fill.svg")},
    {QStringLiteral("mug"), QStringLiteral(":/icons/regular/coffee.svg")},
    {QStringLiteral("mug.fill"), QStringLiteral(":/icons/fill/coffee-fill.svg")},
    {QStringLiteral("music.note"), QStringLiteral(":/icons/regular/music-note.svg")},
    {QStringLiteral("network"), QStringLiteral(":/icons/regular/network.svg")},
    {QStringLiteral("network.badge.shield.half.filled"), QStringLiteral(":/icons/regular/shield.svg")},
    {QStringLiteral("note.text"), QStringLiteral(":/icons/regular/note.svg")},
    {QStringLiteral("number"), QStringLiteral(":/icons/regular/hash.svg")},
    {QStringLiteral("paintpalette"), QStringLiteral(":/icons/regular/palette.svg")},
    {QStringLiteral("paperplane.fill"), QStringLiteral(":/icons/fill/paper-plane-tilt-fill.svg")},
    {QStringLiteral("pause.fill"), QStringLiteral(":/icons/fill/pause-fill.svg")},
    {QStringLiteral("pawprint.fill"), QStringLiteral(":/icons/fill/paw-print-fill.svg")},
    {QStringLiteral("pencil"), QStringLiteral(":/icons/regular/pencil-simple.svg")},
    {QStringLiteral("pencil.line"), QStringLiteral(":/icons/regular/pencil-line.svg")},
    {QStringLiteral("person.2"), QStringLiteral(":/icons/regular/users.svg")},
    {QStringLiteral("person.crop.circle"), QStringLiteral(":/icons/regular/user-circle.svg")},
    {QStringLiteral("person.crop.circle.badge.questionmark"), QStringLiteral(":/icons/regular/user-circle.svg")},
    {QStringLiteral("person.crop.circle.fill"), QStringLiteral(":/icons/fill/user-circle-fill.svg")},
    {QStringLiteral("photo"), QStringLiteral(":/icons/regular/image.svg")},
    {QStringLiteral("photo.on.rectangle"), QStringLiteral(":/icons/regular/image.svg")},
    {QStringLiteral("pin"), QStringLiteral(":/icons/regular/push-pin.svg")},
    {QStringLiteral("pin.fill"), QStringLiteral(":/icons/fill/push-pin-fill.svg")},
    {QStringLiteral("pin.slash"), QStringLiteral(":/icons/regular/push-pin-slash.svg")},
    {QStringLiteral("play.circle"), QStringLiteral(":/icons/regular/play-circle.svg")},
    {QStringLiteral("play.fill"), QStringLiteral(":/icons/fill/play-fill.svg")},
    {QStringLiteral("play.rectangle.fill"), QStringLiteral(":/icons/fill/monitor-play-fill.svg")},
    {QStringLiteral("plus"), QStringLiteral(":/icons/regular/plus.svg")},
    {QStringLiteral("plus.square.dashed"), QStringLiteral(":/icons/regular/selection-plus.svg")},
    {QStringLiteral("powerplug"), QStringLiteral(":/icons/regular/plug.svg")},
    {QStringLiteral("puzzlepiece.extension.fill"), QStringLiteral(":/icons/fill/puzzle-piece-fill.svg")},
    {QStringLiteral("questionmark.bubble"), QStringLiteral(":/icons/regular/chat-circle-dots.svg")},
    {QStringLiteral("questionmark.bubble.fill"), QStringLiteral(":/icons/fill/chat-circle-dots-fill.svg")},
    {QStringLiteral("questionmark.circle"), QStringLiteral(":/icons/regular/question.svg")},
    {QStringLiteral("questionmark.folder"), QStringLiteral(":/icons/regular/folder-dashed.svg")},
    {QStringLiteral("questionmark.square"), QStringLiteral(":/icons/regular/question.svg")},
    {QStringLiteral("quote.bubble"), QStringLiteral(":/icons/regular/chat-centered-text.svg")},
    {QStringLiteral("quote.bubble.fill"), QStringLiteral(":/icons/fill/quotes-fill.svg")},
    {QStringLiteral("rectangle.dashed.badge.record"), QStringLiteral(":/icons/regular/rectangle-dashed.svg")},
    {QStringLiteral("rectangle.expand.vertical"), QStringLiteral(":/icons/regular/arrows-vertical.svg")},
    {QStringLiteral("rectangle.on.rectangle"), QStringLiteral(":/icons/regular/cards.svg")},
    {QStringLiteral("rectangle.topthird.inset.filled"), QStringLiteral(":/icons/regular/browser.svg")},
    {QStringLiteral("repeat.1"), QStringLiteral(":/icons/regular/repeat-once.svg")},
    {QStringLiteral("safari"), QStringLiteral(":/icons/regular/compass.svg")},
    {QStringLiteral("safari.fill"), QStringLiteral(":/icons/fill/compass-fill.svg")},
    {QStringLiteral("scissors"), QStringLiteral(":/icons/regular/scissors.svg")},
    {QStringLiteral("server.rack"), QStringLiteral(":/icons/regular/hard-drives.svg")},
    {QStringLiteral("shield"), QStringLiteral(":/icons/regular/shield.svg")},
    {QStringLiteral("shippingbox"), QStringLiteral(":/icons/regular/package.svg")},
    {QStringLiteral("shippingbox.fill"), QStringLiteral(":/icons/fill/package-fill.svg")},
    {QStringLiteral("shuffle"), QStringLiteral(":/icons/regular/shuffle.svg")},
    {QStringLiteral("slider.horizontal.3"), QStringLiteral(":/icons/regular/sliders-horizontal.svg")},
    {QStringLiteral("sparkles"), QStringLiteral(":/icons/regular/sparkle.svg")},
    {QStringLiteral("speaker.slash"), QStringLiteral(":/icons/regular/speaker-slash.svg")},
    {QStringLiteral("speaker.slash.fill"), QStringLiteral(":/icons/fill/speaker-slash-fill.svg")},
    {QStringLiteral("speaker.wave.1.fill"), QStringLiteral(":/icons/fill/speaker-low-fill.svg")},
    {QStringLiteral("speaker.wave.2"), QStringLiteral(":/icons/regular/speaker-high.svg")},
    {QStringLiteral("speaker.wave.2.fill"), QStringLiteral(":/icons/fill/speaker-high-fill.svg")},
    {QStringLiteral("speaker.wave.3.fill"), QStringLiteral(":/icons/fill/speaker-high-fill.svg")},
    {QStringLiteral("square.2.layers.3d"), QStringLiteral(":/icons/regular/stack.svg")},
    {QStringLiteral("square.2.layers.3d.fill"), QStringLiteral(":/icons/fill/stack-fill.svg")},
    {QStringLiteral("square.and.pencil"), QStringLiteral(":/icons/regular/note-pencil.svg")},
    {QStringLiteral("square.grid.2x2"), QStringLiteral(":/icons/regular/squares-four.svg")},
    {QStringLiteral("square.grid.2x2.fill"), QStringLiteral(":/icons/fill/squares-four-fill.svg")},
    {QStringLiteral("square.on.square"), QStringLiteral(":/icons/regular/copy.svg")},
    {QStringLiteral("star.fill"), QStringLiteral(":/icons/fill/star-fill.svg")},
    {QStringLiteral("stop.circle"), QStringLiteral(":/icons/regular/stop-circle.svg")},
    {QStringLiteral("stop.circle.fill"), QStringLiteral(":/icons/fill/stop-circle-fill.svg")},
    {QStringLiteral("stop.fill"), QStringLiteral(":/icons/fill/stop-fill.svg")},
    {QStringLiteral("sun.max"), QStringLiteral(":/icons/regular/sun.svg")},
    {QStringLiteral("sun.max.fill"), QStringLiteral(":/icons/fill/sun-fill.svg")},
    {QStringLiteral("sunrise.fill"), QStringLiteral(":/icons/fill/sun-horizon-fill.svg")},
    {QStringLiteral("terminal"), QStringLiteral(":/icons/regular/terminal-window.svg")},
    {QStringLiteral("terminal.fill"), QStringLiteral(":/icons/fill/terminal-window-fill.svg")},
    {QStringLiteral("text.alignleft"), QStringLiteral(":/icons/regular/text-align-left.svg")},
    {QStringLiteral("text.badge.star"), QStringLiteral(":/icons/regular/text-aa.svg")},
    {QStringLiteral("text.bubble"), QStringLiteral(":/icons/regular/chat-text.svg")},
    {QStringLiteral("text.magnifyingglass"), QStringLiteral(":/icons/regular/magnifying-glass.svg")},
    {QStringLiteral("text.quote"), QStringLiteral(":/icons/regular/quotes.svg")},
    {QStringLiteral("text.viewfinder"), QStringLiteral(":/icons/regular/scan.svg")},
    {QStringLiteral("textformat"), QStringLiteral(":/icons/regular/text-aa.svg")},
    {QStringLiteral("thermometer.high"), QStringLiteral(":/icons/regular/thermometer-hot.svg")},
    {QStringLiteral("thermometer.medium"), QStringLiteral(":/icons/regular/thermometer.svg")},
    {QStringLiteral("timer"), QStringLiteral(":/icons/regular/timer.svg")},
    {QStringLiteral("trash"), QStringLiteral(":/icons/regular/trash.svg")},
    {QStringLiteral("trash.fill"), QStringLiteral(":/icons/fill/trash-fill.svg")},
    {QStringLiteral("tray"), QStringLiteral(":/icons/regular/tray.svg")},
    {QStringLiteral("tray.and.arrow.down"), QStringLiteral(":/icons/regular/tray-arrow-down.svg")},
    {QStringLiteral("tray.full.fill"), QStringLiteral(":/icons/fill/tray-fill.svg")},
    {QStringLiteral("video.fill"), QStringLiteral(":/icons/fill/video-camera-fill.svg")},
    {QStringLiteral("video.slash"), QStringLiteral(":/icons/regular/video-camera-slash.svg")},
    {QStringLiteral("waveform.path.ecg"), QStringLiteral(":/icons/regular/heartbeat.svg")},
    {QStringLiteral("wifi"), QStringLiteral(":/icons/regular/wifi-high.svg")},
    {QStringLiteral("wifi.exclamationmark"), QStringLiteral(":/icons/regular/wifi-x.svg")},
    {QStringLiteral("wifi.slash"), QStringLiteral(":/icons/regular/wifi-slash.svg")},
    {QStringLiteral("wind"), QStringLiteral(":/icons/regular/wind.svg")},
    {QStringLiteral("wrench.and.screwdriver"), QStringLiteral(":/icons/regular/wrench.svg")},
    {QStringLiteral("wrench.and.screwdriver.fill"), QStringLiteral(":/icons/fill/wrench-fill.svg")},
    {QStringLiteral("xmark"), QStringLiteral(":/icons/regular/x.svg")},
    {QStringLiteral("xmark.circle.fill"), QStringLiteral(":/icons/fill/x-circle-fill.svg")},
    {QStringLiteral("xmark.octagon"), QStringLiteral(":/icons/regular/x-circle.svg")},
    {QStringLiteral("xmark.octagon.fill"), QStringLiteral(":/icons/fill/x-circle-fill.svg")},
    };
    return t;
}

QSvgRenderer *renderer(const QString &resource)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(resource);
    if (it == cache.end())
        it = cache.insert(resource, std::make_shared<QSvgRenderer>(resource));
    return it->get();
}
} // namespace

bool DSSymbols::contains(const QString &name)
{
    return table().contains(name);
}

QString DSSymbols::fallbackResource()
{
    return QStringLiteral(":/icons/regular/selection-slash.svg");
}

QStringList DSSymbols::names()
{
    QStringList all = table().keys();
    all.sort();
    return all;
}

QString DSSymbols::resource(const QString &name)
{
    return table().value(name, fallbackResource());
}

void DSSymbols::paint(QPainter &painter, const QRectF &rect, const QString &name, const QColor &color)
{
    if (rect.isEmpty())
        return;
    const qreal dpr = DS::pixelScale(painter);
    const QSize pixels((rect.size() * dpr).toSize().expandedTo(QSize(1, 1)));
    static QHash<QString, QImage> cache;
    const QString key = QStringLiteral("%1|%2x%3|%4").arg(name).arg(pixels.width()).arg(pixels.height()).arg(color.rgba(), 0, 16);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            renderer(resource(name))->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
            // Tint: keep the icon's coverage, take the colour given.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), color);
        }
        image.setDevicePixelRatio(dpr);
        it = cache.insert(key, image);
    }
    painter.drawImage(rect, *it);
}

} // namespace quendle
