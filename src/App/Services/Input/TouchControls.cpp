#include "App/Services/Input/TouchControls.h"

namespace Corvel::App::Input {

const char* TouchControls::AssetText() {
    return R"json({
    "name": "TouchControls",
    "maps": [
        {
            "name": "Touch",
            "id": "00001001-0000-4000-8000-000000000001",
            "actions": [
                {
                    "name": "TouchInput",
                    "type": "PassThrough",
                    "id": "00001002-0000-4000-8000-000000000002",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "TouchPress",
                    "type": "Button",
                    "id": "00001003-0000-4000-8000-000000000003",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "TouchPosition",
                    "type": "PassThrough",
                    "id": "00001004-0000-4000-8000-000000000004",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "SingleTap",
                    "type": "Button",
                    "id": "00001005-0000-4000-8000-000000000005",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "DoubleTap",
                    "type": "PassThrough",
                    "id": "00001006-0000-4000-8000-000000000006",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "BackButton",
                    "type": "Button",
                    "id": "00001007-0000-4000-8000-000000000007",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "PrimaryTouch",
                    "type": "PassThrough",
                    "id": "00001008-0000-4000-8000-000000000008",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "TouchDelta",
                    "type": "PassThrough",
                    "id": "00001009-0000-4000-8000-000000000009",
                    "expectedControlType": "",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "TouchHold",
                    "type": "Button",
                    "id": "0000100a-0000-4000-8000-00000000000a",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "TouchDrag",
                    "type": "Value",
                    "id": "0000100b-0000-4000-8000-00000000000b",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Move",
                    "type": "Value",
                    "id": "0000100c-0000-4000-8000-00000000000c",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Look",
                    "type": "Value",
                    "id": "0000100d-0000-4000-8000-00000000000d",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "ActionButton",
                    "type": "Button",
                    "id": "0000100e-0000-4000-8000-00000000000e",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "EastButton",
                    "type": "Button",
                    "id": "0000100f-0000-4000-8000-00000000000f",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "00001010-0000-4000-8000-000000000010",
                    "path": "<Touchscreen>/primaryTouch",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchInput",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001011-0000-4000-8000-000000000011",
                    "path": "<Mouse>/radius",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchInput",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001012-0000-4000-8000-000000000012",
                    "path": "<Touchscreen>/primaryTouch/press",
                    "interactions": "Press(behavior=2)",
                    "processors": "",
                    "groups": "",
                    "action": "TouchPress",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001013-0000-4000-8000-000000000013",
                    "path": "<Mouse>/press",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "",
                    "action": "TouchPress",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001014-0000-4000-8000-000000000014",
                    "path": "<Touchscreen>/primaryTouch/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchPosition",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001015-0000-4000-8000-000000000015",
                    "path": "<Mouse>/position",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchPosition",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001016-0000-4000-8000-000000000016",
                    "path": "<Touchscreen>/primaryTouch/tap",
                    "interactions": "MultiTap",
                    "processors": "",
                    "groups": "",
                    "action": "DoubleTap",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001017-0000-4000-8000-000000000017",
                    "path": "<Touchscreen>/primaryTouch/tap",
                    "interactions": "MultiTap(tapCount=1)",
                    "processors": "",
                    "groups": "",
                    "action": "SingleTap",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001018-0000-4000-8000-000000000018",
                    "path": "<Keyboard>/escape",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "",
                    "action": "BackButton",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001019-0000-4000-8000-000000000019",
                    "path": "<Touchscreen>/primaryTouch/press",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "",
                    "action": "PrimaryTouch",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0000101a-0000-4000-8000-00000000001a",
                    "path": "<Mouse>/press",
                    "interactions": "Press",
                    "processors": "",
                    "groups": "",
                    "action": "PrimaryTouch",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0000101b-0000-4000-8000-00000000001b",
                    "path": "<Touchscreen>/primaryTouch/delta",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchDelta",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0000101c-0000-4000-8000-00000000001c",
                    "path": "<Mouse>/delta",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "TouchDelta",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0000101d-0000-4000-8000-00000000001d",
                    "path": "<Touchscreen>/primaryTouch/press",
                    "interactions": "Hold",
                    "processors": "",
                    "groups": "",
                    "action": "TouchHold",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0000101e-0000-4000-8000-00000000001e",
                    "path": "<Mouse>/press",
                    "interactions": "Hold",
                    "processors": "",
                    "groups": "",
                    "action": "TouchHold",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "0000101f-0000-4000-8000-00000000001f",
                    "path": "<Touchscreen>/touch2/delta",
                    "interactions": "Hold",
                    "processors": "AxisDeadzone",
                    "groups": "",
                    "action": "TouchDrag",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001020-0000-4000-8000-000000000020",
                    "path": "<Mouse>/delta",
                    "interactions": "Hold",
                    "processors": "StickDeadzone",
                    "groups": "",
                    "action": "TouchDrag",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001021-0000-4000-8000-000000000021",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001022-0000-4000-8000-000000000022",
                    "path": "<Gamepad>/rightStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Look",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001023-0000-4000-8000-000000000023",
                    "path": "<Gamepad>/buttonSouth",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "ActionButton",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "00001024-0000-4000-8000-000000000024",
                    "path": "<Gamepad>/buttonEast",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "EastButton",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})json";
}

TouchControls::TouchControls(platform::input::InputSystem& system)
    : _asset(platform::input::InputActionAsset::FromJson(AssetText(), system)) {
    auto& t = _touch;
    t.map = _asset->FindActionMap("Touch", true);
    auto find = [this](const char* name) { return _asset->FindAction(std::string("Touch/") + name, true); };
    t.TouchInput = find("TouchInput");
    t.TouchPress = find("TouchPress");
    t.TouchPosition = find("TouchPosition");
    t.SingleTap = find("SingleTap");
    t.DoubleTap = find("DoubleTap");
    t.BackButton = find("BackButton");
    t.PrimaryTouch = find("PrimaryTouch");
    t.TouchDelta = find("TouchDelta");
    t.TouchHold = find("TouchHold");
    t.TouchDrag = find("TouchDrag");
    t.Move = find("Move");
    t.Look = find("Look");
    t.ActionButton = find("ActionButton");
    t.EastButton = find("EastButton");
}

namespace {
template <class F>
void ForEach(TouchControls::TouchActions& t, ITouchActions& c, F&& f) {
    using I = ITouchActions;
    f(*t.TouchInput, c, &I::OnTouchInput);
    f(*t.TouchPress, c, &I::OnTouchPress);
    f(*t.TouchPosition, c, &I::OnTouchPosition);
    f(*t.SingleTap, c, &I::OnSingleTap);
    f(*t.DoubleTap, c, &I::OnDoubleTap);
    f(*t.BackButton, c, &I::OnBackButton);
    f(*t.PrimaryTouch, c, &I::OnPrimaryTouch);
    f(*t.TouchDelta, c, &I::OnTouchDelta);
    f(*t.TouchHold, c, &I::OnTouchHold);
    f(*t.TouchDrag, c, &I::OnTouchDrag);
    f(*t.Move, c, &I::OnMove);
    f(*t.Look, c, &I::OnLook);
    f(*t.ActionButton, c, &I::OnActionButton);
    f(*t.EastButton, c, &I::OnEastButton);
}
}  // namespace

void TouchControls::AddCallbacks(ITouchActions& callbacks) {
    ForEach(_touch, callbacks, [](platform::input::InputAction& a, ITouchActions& c, auto method) {
        a.started.Add(&c, method);
        a.performed.Add(&c, method);
        a.canceled.Add(&c, method);
    });
}

void TouchControls::RemoveCallbacks(ITouchActions& callbacks) {
    ForEach(_touch, callbacks, [](platform::input::InputAction& a, ITouchActions& c, auto method) {
        a.started.Remove(&c, method);
        a.performed.Remove(&c, method);
        a.canceled.Remove(&c, method);
    });
}

}  // namespace Corvel::App::Input
