#include "DesignTable.h"

#include "Twips.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace quorvane {

QString controlName(const char* name, int index) {
    QString n = QString::fromLatin1(name);
    if (index >= 0)
        n += QStringLiteral("(%1)").arg(index);
    return n;
}

QStringList applyDesign(QWidget* root, std::span<const ControlPlace> design) {
    QStringList missing;
    for (const ControlPlace& c : design) {
        const QString name = controlName(c.name, c.index);
        auto* w = root->findChild<QWidget*>(name);
        if (!w) {
            missing << name;
            continue;
        }
        w->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
        w->setVisible(c.visible);
    }
    return missing;
}

QPixmap designPicture(const char* name) {
    if (!name)
        return {};
    // Through QImage: QPixmap's own loader would keep every picture in its cache
    // for the whole run, also those the windows let go of.
    const QString png = QStringLiteral(":/images/%1.png").arg(QLatin1String(name));
    if (QFile::exists(png))
        return QPixmap::fromImage(QImage(png));
    return QPixmap::fromImage(QImage(QStringLiteral(":/images/%1.jpg").arg(QLatin1String(name))));
}

} // namespace quorvane
