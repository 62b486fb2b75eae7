#pragma once

// Everything a gameplay component or a service of the game needs from the engine, in one include.
// (Registering component types takes ComponentFields.h besides; it brings in the JSON library.)

#include "platform/engine/Application.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Messages.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneLoadOperation.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
