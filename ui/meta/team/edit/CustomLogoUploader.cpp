/*
 * Asks for permission, lets the player pick a PNG or JPEG, and turns the chosen path into a result
 * for the callback. ReadLogo makes its checks in order of cost: the file exists, it can be read,
 * its declared size fits, and only then is it decoded.
 */
#include "ui/meta/team/edit/CustomLogoUploader.h"

#include "engine/Log.h"
#include "platform/device/FilePicker.h"
#include "platform/device/Pictures.h"

#include <QFileInfo>

namespace UI::Meta::CustomLogoUploader {
namespace {

void ReadLogo(const QString& path, const Callback& onResult) {
    // An empty path fails this test as well and counts as Aborted; a folder ends as
    // FileDoesNotExist.
    if (!QFileInfo(path).isFile())
        return onResult({}, {}, path.isEmpty() ? ResultMessage::Aborted : ResultMessage::FileDoesNotExist);

    QByteArray bytes;
    try {
        bytes = Platform::Pictures::ReadFile(path);
    } catch (const std::exception& failure) {
        Engine::Log::Error("Can't read the logo file: {0}", failure.what());
        return onResult(failure.what(), {}, ResultMessage::Other);
    }

    // By the declared size, so that a huge picture is never decoded.
    const QSize size = Platform::Pictures::SizeOf(bytes);
    // A side of 512 still passes, 513 does not.
    if (size.width() > MAXIMUM_IMAGE_SIZE || size.height() > MAXIMUM_IMAGE_SIZE)
        return onResult({}, {}, ResultMessage::TooBig);
    const QImage picture = LoadTextureFromBuffer(bytes);
    if (picture.isNull())
        return onResult({}, {}, ResultMessage::InvalidFormat);
    onResult(bytes, picture, ResultMessage::Success);
}

} // namespace

void GetCusomImageSprite(QObject* owner, const Callback& onResult) {
    using Permission = Platform::FilePicker::Permission;
    Platform::FilePicker& picker = Platform::Picker();
    const Permission permission = picker.RequestPermission();
    // Neither branch returns, so the picker opens whatever the permission, and a callback must
    // bear a second call after AccessDenied.
    if (permission == Permission::Denied)
        onResult({}, {}, ResultMessage::AccessDenied);
    else if (permission == Permission::ShouldAsk)
        picker.OpenSettings();
    picker.PickFile({"image/png", "image/jpeg"}, owner, [onResult](const QString& path) { ReadLogo(path, onResult); });
}

QImage LoadTextureFromBuffer(const QByteArray& bytes) {
    return Platform::Pictures::Decode(bytes);
}

} // namespace UI::Meta::CustomLogoUploader
