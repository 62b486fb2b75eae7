#pragma once

// The error codes of the backend service. Every refused request answers one of these, with its
// name and a message text; a client raises them as BackendError (see BackendError.h).

#include <string_view>

namespace platform::backend {

// The numbers are part of the wire contract: stored nowhere, but callers branch on them (the
// currency repository treats 1059 as "not enough money"). Never renumber an existing code.
enum class ErrorCode : int {
    None = 0,

    // Request shape
    InvalidRequest = 1000,    // not a JSON object, a field missing, of the wrong kind or too long
    UnknownOperation = 1001,  // no such operation
    RequestTooLarge = 1002,   // body above the service's limit

    // Identity
    NotAuthenticated = 1010,       // no session ticket, or one the service does not know
    NotAuthorized = 1011,          // a player id that is not the session's, or a wrong server secret
    ServerSideUnavailable = 1012,  // the service holds no server secret, so server-side operations are off
    AccountNotFound = 1020,        // login without account creation for an unknown id
    InvalidTitleId = 1021,         // a game-services login for another title
    GameServicesLoginUnavailable = 1022,  // no auth-code verifier is configured
    InvalidAuthCode = 1023,               // the verifier refused the code

    // Catalogue and inventory
    CatalogNotFound = 1030,
    ItemNotFound = 1031,          // an item id that the named catalogue does not hold
    ItemInstanceNotFound = 1032,  // an item instance the player does not own
    InvalidCustomData = 1033,     // a custom-data key or value the service does not accept

    // Virtual currency
    UnknownCurrency = 1040,
    InvalidAmount = 1041,    // negative, not a whole number, or beyond 32 bits
    BalanceOverflow = 1042,  // the balance would pass the largest 32-bit value
    InsufficientFunds = 1059,

    // Service side
    InternalError = 1500,  // storage failure; the request changed nothing
    // The HTTP server holds as many connections as it may, and the request was not read; or the
    // service holds as many writes waiting as it may, and the write was not applied.
    ServerBusy = 1501,

    // Raised by the client itself, never sent by the service
    ServiceUnreachable = 1600,  // the transport could not deliver the request or read the answer
    ClientClosed = 1601,        // the client was destroyed before the request was sent
    MalformedAnswer = 1602,     // the answer was not the JSON the client expects
    TimedOut = 1603,            // no answer came within the client's time-out
};

// The code's name as it travels on the wire ("InsufficientFunds"); "Unknown" for a number that
// is not in the list.
std::string_view ErrorName(ErrorCode code);

// The HTTP status the HTTP transport answers for a refused request with this code.
int HttpStatusFor(ErrorCode code);

}  // namespace platform::backend
