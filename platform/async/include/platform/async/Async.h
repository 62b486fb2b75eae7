#pragma once

// The whole async module: tasks, completion sources, cancellation, waits, WhenAll, worker
// switches, the main-thread dispatcher and owned routines.

#include "platform/async/CancellationToken.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/RoutineOwner.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/async/Worker.h"
