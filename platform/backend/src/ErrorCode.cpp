#include "platform/backend/ErrorCode.h"

namespace platform::backend {

std::string_view ErrorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::None:
            return "None";
        case ErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ErrorCode::UnknownOperation:
            return "UnknownOperation";
        case ErrorCode::RequestTooLarge:
            return "RequestTooLarge";
        case ErrorCode::NotAuthenticated:
            return "NotAuthenticated";
        case ErrorCode::NotAuthorized:
            return "NotAuthorized";
        case ErrorCode::ServerSideUnavailable:
            return "ServerSideUnavailable";
        case ErrorCode::AccountNotFound:
            return "AccountNotFound";
        case ErrorCode::InvalidTitleId:
            return "InvalidTitleId";
        case ErrorCode::GameServicesLoginUnavailable:
            return "GameServicesLoginUnavailable";
        case ErrorCode::InvalidAuthCode:
            return "InvalidAuthCode";
        case ErrorCode::CatalogNotFound:
            return "CatalogNotFound";
        case ErrorCode::ItemNotFound:
            return "ItemNotFound";
        case ErrorCode::ItemInstanceNotFound:
            return "ItemInstanceNotFound";
        case ErrorCode::InvalidCustomData:
            return "InvalidCustomData";
        case ErrorCode::UnknownCurrency:
            return "UnknownCurrency";
        case ErrorCode::InvalidAmount:
            return "InvalidAmount";
        case ErrorCode::BalanceOverflow:
            return "BalanceOverflow";
        case ErrorCode::InsufficientFunds:
            return "InsufficientFunds";
        case ErrorCode::InternalError:
            return "InternalError";
        case ErrorCode::ServerBusy:
            return "ServerBusy";
        case ErrorCode::ServiceUnreachable:
            return "ServiceUnreachable";
        case ErrorCode::ClientClosed:
            return "ClientClosed";
        case ErrorCode::MalformedAnswer:
            return "MalformedAnswer";
        case ErrorCode::TimedOut:
            return "TimedOut";
    }
    return "Unknown";
}

int HttpStatusFor(ErrorCode code) {
    switch (code) {
        case ErrorCode::None:
            return 200;
        case ErrorCode::NotAuthenticated:
            return 401;
        case ErrorCode::NotAuthorized:
        case ErrorCode::InvalidAuthCode:
        case ErrorCode::InvalidTitleId:
            return 403;
        case ErrorCode::UnknownOperation:
        case ErrorCode::AccountNotFound:
        case ErrorCode::CatalogNotFound:
        case ErrorCode::ItemNotFound:
        case ErrorCode::ItemInstanceNotFound:
            return 404;
        case ErrorCode::InsufficientFunds:
        case ErrorCode::BalanceOverflow:
            return 409;
        case ErrorCode::RequestTooLarge:
            return 413;
        case ErrorCode::ServerSideUnavailable:
        case ErrorCode::GameServicesLoginUnavailable:
        case ErrorCode::ServerBusy:
            return 503;
        case ErrorCode::InternalError:
            return 500;
        case ErrorCode::ServiceUnreachable:
        case ErrorCode::ClientClosed:
        case ErrorCode::MalformedAnswer:
            return 502;
        case ErrorCode::TimedOut:
            return 504;
        default:
            return 400;
    }
}

}  // namespace platform::backend
