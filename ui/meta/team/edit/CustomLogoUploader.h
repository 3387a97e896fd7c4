#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

class QObject;

/// Lets the player pick a picture on the device for the team's logo.
namespace UI::Meta::CustomLogoUploader {

/// The largest width and height, in pixels.
inline constexpr int MAXIMUM_IMAGE_SIZE = 512;

enum class ResultMessage { Success, FileDoesNotExist, InvalidFormat, TooBig, AccessDenied, Aborted, Other };

/// On `Success` the file's bytes and its picture; on `Other` the failure's message in place of the bytes.
using Callback = std::function<void(const QByteArray& bytes, const QImage& picture, ResultMessage result)>;

/// Reports unless `owner` is gone by then. A refused permission is reported too, before whatever the picker answers.
void GetCusomImageSprite(QObject* owner, const Callback& onResult);

/// Null for anything but PNG or JPEG data.
QImage LoadTextureFromBuffer(const QByteArray& bytes);

} // namespace UI::Meta::CustomLogoUploader
