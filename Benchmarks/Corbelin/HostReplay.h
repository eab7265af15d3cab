#pragma once

#include "HostRecords.h"

// The time a fresh in-process host takes to receive again what a part document was sent: the
// host's share of an import, without the builders that prepared the data.
double HostReplaySeconds(const RecordedDocument& document);
