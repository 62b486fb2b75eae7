#pragma once

// The client's side of the wire format: requests to JSON text, answers from JSON text. Decoding
// throws BackendError: the service's refusal as it came, or MalformedAnswer for an answer that is
// not the expected JSON.

#include <string>

#include "platform/backend/ErrorCode.h"
#include "platform/backend/Requests.h"
#include "platform/backend/Results.h"
#include "platform/backend/Wire.h"

namespace platform::backend::codec {

std::string Encode(const LoginWithDeviceIdRequest& request);
std::string Encode(const LoginWithCustomIdRequest& request);
std::string Encode(const LoginWithGameServicesRequest& request);
std::string Encode(const GetTitleDataRequest& request);
std::string Encode(const GetPlayerDataRequest& request);
std::string Encode(const UpdatePlayerDataRequest& request);
std::string Encode(const GetCatalogRequest& request);
std::string Encode(const CurrencyChangeRequest& request);
std::string Encode(const GetLeaderboardRequest& request);
std::string Encode(const GetLeaderboardAroundPlayerRequest& request);
std::string Encode(const UpdateStatisticRequest& request);
std::string Encode(const GrantItemsRequest& request);
std::string Encode(const RevokeItemsRequest& request);
std::string Encode(const GetPlayerInventoryRequest& request);
std::string Encode(const UpdateItemDataRequest& request);

// A refusal made on the client's side, in the service's form.
WireResponse ErrorAnswer(ErrorCode code, const std::string& message);

// One Decode per result type; `Empty` stands for answers without content.
struct Empty {};
template <class R>
R Decode(const WireResponse& response);

}  // namespace platform::backend::codec
