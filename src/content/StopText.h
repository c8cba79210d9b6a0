#pragma once

#include <QString>

#include <memory>

class TextField;

// The white, wrapping text of the player's overlay stop.
namespace StopText {
std::unique_ptr<TextField> make(int pixelSize, bool bold = false);
}
