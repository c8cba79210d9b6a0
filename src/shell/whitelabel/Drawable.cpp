/*
 * Makes a new display object on each call, from the bitmap if there is one, otherwise from the
 * vector picture.
 */
#include "shell/whitelabel/Drawable.h"

#include "shell/components/DelayedDispayObject.h"
#include "shell/whitelabel/LazyBitmap.h"
#include "shell/whitelabel/ResourceBitmap.h"
#include "shell/whitelabel/VectorDrawable.h"

std::unique_ptr<DisplayObject> Drawable::create() const
{
    if (_bitmap)
        return std::make_unique<ResourceBitmap>(_bitmap->image());
    if (_vector)
        return _vector->create();
    return nullptr;
}
