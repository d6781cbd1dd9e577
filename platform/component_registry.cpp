/*
 * Finds component plugins by scanning the search folders and reading each library's metadata for a
 * ClassId. It loads the matching plugin once and keeps it loaded. Each call to componentFactory
 * runs findComponent again, probing files in folder order and then name order. The first match
 * wins, and the loader cached under that file name hands back the factory.
 */
#include "component_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

#include <map>
#include <memory>

#ifndef PAVISTO_INSTALL_LIBDIR
// When no install folder is defined at build time, the path is empty and the add lambda skips it.
#define PAVISTO_INSTALL_LIBDIR ""
#endif

namespace platform {
namespace {

QStringList &extraPaths()
{
    static QStringList paths;
    return paths;
}

// Loaders stay alive for the whole process: instances hold code of the library.
std::map<QString, std::unique_ptr<QPluginLoader>> &loaders()
{
    static std::map<QString, std::unique_ptr<QPluginLoader>> loaded;
    return loaded;
}

std::optional<ComponentInfo> infoOf(const QString &fileName)
{
    // Only the metadata is read here, which QPluginLoader does without loading the library.
    const QPluginLoader probe(fileName);
    const QJsonObject metaData = probe.metaData().value(QStringLiteral("MetaData")).toObject();
    const QString classId = metaData.value(QStringLiteral("ClassId")).toString();
    // Libraries whose metadata has no ClassId are not components and are skipped.
    if (classId.isEmpty())
        return std::nullopt;
    return ComponentInfo{classId, metaData.value(QStringLiteral("TypeLibrary")).toString(),
                         metaData.value(QStringLiteral("Description")).toString(), fileName};
}

} // namespace

QStringList componentSearchPaths()
{
    QStringList paths;
    // Paths are compared after cleaning, so "a/b/" and "a/b" count once. An empty path is dropped
    // before cleaning.
    const auto add = [&paths](const QString &path) {
        const QString clean = QDir::cleanPath(path);
        if (!path.isEmpty() && !paths.contains(clean))
            paths.append(clean);
    };
    // applicationDirPath needs an application object, so the program's folder is left out when
    // none exists.
    if (QCoreApplication::instance()) {
        add(QCoreApplication::applicationDirPath());
    }
    add(QStringLiteral(PAVISTO_INSTALL_LIBDIR));
    for (const QString &path : extraPaths())
        add(path);
    return paths;
}

void addComponentSearchPath(const QString &folder) { extraPaths().append(folder); }

std::optional<ComponentInfo> findComponent(const QString &classId)
{
    if (classId.isEmpty())
        return std::nullopt;
    // Searches folders in componentSearchPaths order and files in name order within each folder.
    // It stops at the first library whose ClassId matches.
    for (const QString &folder : componentSearchPaths()) {
        const QDir dir(folder);
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &file : files) {
            const QString path = dir.absoluteFilePath(file);
            if (!QLibrary::isLibrary(path))
                continue;
            if (auto info = infoOf(path); info && info->classId == classId)
                return info;
        }
    }
    return std::nullopt;
}

ComponentFactory *componentFactory(const QString &classId)
{
    const auto info = findComponent(classId);
    if (!info)
        return nullptr;
    // operator[] makes an empty entry on first use. The loader is created then and reused for
    // every later request for the same file. instance() loads the library. The cast gives nullptr
    // when loading fails or the root object is not a ComponentFactory.
    auto &loader = loaders()[info->fileName];
    if (!loader)
        loader = std::make_unique<QPluginLoader>(info->fileName);
    return qobject_cast<ComponentFactory *>(loader->instance());
}

} // namespace platform
