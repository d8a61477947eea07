#include "app/ReaderSettings.h"

#include <QSettings>

namespace ReaderSettings {

QString ReadOrRemember(const char* key, const QString& fallback) {
    QSettings settings(QStringLiteral("ORVA"), QStringLiteral("Notaro"));
    if (settings.status() != QSettings::NoError) return fallback;
    const QVariant stored = settings.value(QLatin1String(key));
    if (stored.isValid() && stored.canConvert<QString>()) return stored.toString();
    settings.setValue(QLatin1String(key), fallback);
    return fallback;
}

void Store(const char* key, const QString& value) {
    QSettings settings(QStringLiteral("ORVA"), QStringLiteral("Notaro"));
    if (settings.status() != QSettings::NoError) return;
    settings.setValue(QLatin1String(key), value);
}

}  // namespace ReaderSettings
