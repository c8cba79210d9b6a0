/*
 * Passes the dispatch flags to the base and moves the arguments in.
 */
#include "services/QuorbEvent.h"

QuorbEvent::QuorbEvent(const QString& type, QVariantList args)
    : Event(type, true, false), _args(std::move(args))
{
}
