#pragma once

#include <QtGlobal>

class Expenses;
class ProgressRecords;
class QuorbFamilies;
class QuorbService;

// Puts a restored progress back into the pension model at set-up: each
// recorded selection is priced again for the families in force, each typed
// value goes through the service's setter that recorded it (which records
// and announces it again), and the typed salary is set last.
class ProgressReplay
{
public:
    ProgressReplay(QuorbService& service, ProgressRecords& records, const QuorbFamilies& families,
                   Expenses& expenses);

    void run();

private:
    // A saved option the price tables do not know (any more) is dropped and
    // logged; the rest of the progress still counts.
    void replay(qint32 id, qint32 value, bool future);
    void replayTypedValue(qint32 id, bool future);
    void replaySelection(qint32 id, quint32 option, bool future);

    QuorbService& _service;
    ProgressRecords& _records;
    const QuorbFamilies& _families;
    Expenses& _expenses;
};
