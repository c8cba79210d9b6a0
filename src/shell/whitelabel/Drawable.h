#pragma once

#include <QMetaType>
#include <memory>

class DelayedDispayObject;
class DisplayObject;
class LazyBitmap;

// What a "@drawables/" lookup answers: a value that makes display objects of
// one brand picture, a bitmap (decoded on first use, its pixels shared by
// every object made of it) or a vector picture (each object a clone of the
// stored holder). It owns no display object: create() hands each out to
// its caller as a unique_ptr.
class Drawable
{
public:
    Drawable() = default;
    explicit Drawable(std::shared_ptr<LazyBitmap> bitmap) : _bitmap(std::move(bitmap)) {}
    explicit Drawable(std::shared_ptr<const DelayedDispayObject> vector) : _vector(std::move(vector)) {}

    bool isNull() const { return !_bitmap && !_vector; }
    // A new display object without parent; null for a null drawable.
    std::unique_ptr<DisplayObject> create() const;

    const std::shared_ptr<LazyBitmap>& bitmap() const { return _bitmap; }

private:
    std::shared_ptr<LazyBitmap> _bitmap;
    std::shared_ptr<const DelayedDispayObject> _vector;
};

Q_DECLARE_METATYPE(Drawable)
