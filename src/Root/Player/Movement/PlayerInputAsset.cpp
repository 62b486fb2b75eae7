#include "Root/Player/Movement/PlayerInput.h"

namespace ZQ::Scripts::Root::Player {

// The "Player" action asset, compiled into the program.
const char* const PlayerInput::AssetJson = R"json({
 "name": "Player",
 "maps": [
  {
   "name": "Player",
   "id": "38bfaf9f-a1bd-74af-b1ce-b866b7180d8c",
   "actions": [
    {
     "name": "Move",
     "type": "Value",
     "id": "6e47b40c-ee9a-fa84-418a-52c3c5d29a3c",
     "expectedControlType": "Vector2",
     "processors": "",
     "interactions": "",
     "initialStateCheck": true
    },
    {
     "name": "Look",
     "type": "Value",
     "id": "1d23021d-211d-b1ba-4e12-6497f0471a4d",
     "expectedControlType": "Vector2",
     "processors": "",
     "interactions": "",
     "initialStateCheck": true
    },
    {
     "name": "Fire",
     "type": "Button",
     "id": "d8cbedd7-22fa-93a7-70f5-1ed2a5f0db6f",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "CameraMode",
     "type": "Button",
     "id": "310f835c-03b9-d98e-a34c-e263a2ded61c",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "Jump",
     "type": "Button",
     "id": "57125929-0baf-bdaa-cbea-2bae92e767fe",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "Run",
     "type": "Button",
     "id": "6c87b4f6-2730-8e8f-427f-8b08426685d7",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "Crouch",
     "type": "Button",
     "id": "42c8743a-1f51-454a-b376-26f9996ae46c",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "Aim",
     "type": "Button",
     "id": "ac1798ad-6dd1-fc60-173f-8984ace2aa9b",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "Reload",
     "type": "Button",
     "id": "6c1189a1-a2d0-d561-a505-deb7704e0d02",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponCycle",
     "type": "Value",
     "id": "5134793c-02ad-2ba9-3d07-42a4d3927924",
     "expectedControlType": "Vector2",
     "processors": "",
     "interactions": "",
     "initialStateCheck": true
    },
    {
     "name": "WeaponCycleMobileLeft",
     "type": "Button",
     "id": "1bf01dbc-a54b-b570-df2b-2947ef0715a8",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponCycleMobileRight",
     "type": "Button",
     "id": "9b591514-2651-a308-4229-24816a805502",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponSlotA",
     "type": "Button",
     "id": "4f130c74-8641-4830-7a17-c7e9d856bebb",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponSlotB",
     "type": "Button",
     "id": "2eb5e4ee-7394-6b44-3bb1-9d725f5fbcfd",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponSlotC",
     "type": "Button",
     "id": "f63d74e8-56a7-d055-ef8f-e25dd1c8df9c",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponSlotD",
     "type": "Button",
     "id": "1be16c61-64fa-e2e6-c747-98f6930119f1",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponSlotE",
     "type": "Button",
     "id": "a27bcda3-7b4d-a0b1-0119-e13e2ddc078d",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    },
    {
     "name": "WeaponSlotF",
     "type": "Button",
     "id": "7dcb87da-9dd6-11f9-9724-cc4fe472afde",
     "expectedControlType": "Button",
     "processors": "",
     "interactions": "",
     "initialStateCheck": false
    }
   ],
   "bindings": [
    {
     "name": "",
     "id": "c958e990-ee04-64a2-d730-68d2bfe43044",
     "path": "<Gamepad>/leftStick",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "WASD",
     "id": "5c35142f-05d8-d822-cd72-8d10eecd627b",
     "path": "Dpad",
     "interactions": "",
     "processors": "",
     "groups": "",
     "action": "Move",
     "isComposite": true,
     "isPartOfComposite": false
    },
    {
     "name": "up",
     "id": "5d37fa52-dc52-1a19-9e60-e48f0197f46a",
     "path": "<Keyboard>/w",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "up",
     "id": "6e916bde-219d-1727-2446-fbd6ac89f8a8",
     "path": "<Keyboard>/upArrow",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "down",
     "id": "b27c2e62-c358-fcd9-87c5-80b85bfaaddb",
     "path": "<Keyboard>/s",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "down",
     "id": "31382de4-999d-b88a-cfb6-0d0e0a9f558e",
     "path": "<Keyboard>/downArrow",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "left",
     "id": "4f214820-91d9-e959-23fb-19b9934bdbfe",
     "path": "<Keyboard>/a",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "left",
     "id": "07709337-1c63-41b5-a15c-b91156b281a4",
     "path": "<Keyboard>/leftArrow",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "right",
     "id": "81b2c279-3be6-f99b-033e-b98ceec4d871",
     "path": "<Keyboard>/d",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "right",
     "id": "597cc3fd-0a99-6a4e-469a-c47e08cffdda",
     "path": "<Keyboard>/rightArrow",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "",
     "id": "bf092c25-b69d-20d6-71f1-684268ffacb1",
     "path": "<XRController>/{Primary2DAxis}",
     "interactions": "",
     "processors": "",
     "groups": "XR",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "05c53120-a833-a1fe-4f2f-3ea24acc38ee",
     "path": "<Joystick>/stick",
     "interactions": "",
     "processors": "",
     "groups": "Joystick",
     "action": "Move",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "d9a8a744-e634-6d89-0ad2-8f513661d813",
     "path": "<Gamepad>/rightStick",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Look",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "5a6b24a4-54af-4667-38a0-71c75dd34ba5",
     "path": "<Mouse>/delta",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Look",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "00f6b543-1cef-369d-60f9-95efeee7b8a8",
     "path": "<Joystick>/{Hatswitch}",
     "interactions": "",
     "processors": "",
     "groups": "Joystick",
     "action": "Look",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "527ace2a-0469-b33d-167a-91c3946e427f",
     "path": "<Gamepad>/rightTrigger",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Fire",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "9a700031-ea66-2f6d-b470-200d686321b1",
     "path": "<Mouse>/leftButton",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Fire",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "2863fffd-4d15-942c-b646-3eb497d7bfc0",
     "path": "<Joystick>/trigger",
     "interactions": "",
     "processors": "",
     "groups": "Joystick",
     "action": "Fire",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "35ca6cfb-5515-c3c3-80a8-bad493e26c7c",
     "path": "<XRController>/{PrimaryAction}",
     "interactions": "",
     "processors": "",
     "groups": "XR",
     "action": "Fire",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "b7a8c755-b245-ac31-33c4-d52214ebd126",
     "path": "<Keyboard>/v",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "CameraMode",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "8bb8981b-8102-0ed2-298e-1b6d43b304e7",
     "path": "<Gamepad>/buttonNorth",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "CameraMode",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "e82df9bb-54d1-7ec3-0874-b808ba11fa9b",
     "path": "<Keyboard>/space",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Jump",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "caa8ffb3-cf29-b3c1-f83f-c6dae70c0b01",
     "path": "<Gamepad>/buttonSouth",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Jump",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "a8d2924a-e60c-e6ec-3728-5feae67b1894",
     "path": "<Keyboard>/shift",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Run",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "bbb4a317-624a-de8d-8615-66cdfc12d67d",
     "path": "<Gamepad>/leftStickPress",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Run",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "60101632-b56d-a76c-d878-964f4af3e2aa",
     "path": "<Gamepad>/leftTrigger",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Aim",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "44dd6a10-4e82-2c34-85dd-a51ec600d4fe",
     "path": "<Mouse>/rightButton",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Aim",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "0ea15b82-7223-1ce1-add0-6f9352415809",
     "path": "<Keyboard>/r",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Reload",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "715e9cf1-8339-e331-4c6b-1e69a0122b4f",
     "path": "<Gamepad>/buttonWest",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Reload",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "c1f2b2bf-db58-ccb9-6a4c-73611d10c69d",
     "path": "<Mouse>/scroll",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponCycle",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "D-Pad",
     "id": "1dbeb4de-592f-6438-1aa8-3cd1d7cf6b21",
     "path": "2DVector",
     "interactions": "",
     "processors": "",
     "groups": "",
     "action": "WeaponCycle",
     "isComposite": true,
     "isPartOfComposite": false
    },
    {
     "name": "up",
     "id": "474137fa-4108-0795-66e7-4eb20b37c587",
     "path": "<Gamepad>/dpad/up",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad;Keyboard&Mouse;Touch",
     "action": "WeaponCycle",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "down",
     "id": "d0f83d60-d895-ea33-afff-c8131957af4f",
     "path": "<Gamepad>/dpad/down",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad;Keyboard&Mouse;Touch",
     "action": "WeaponCycle",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "left",
     "id": "e939ee0c-6e79-b2b2-9e1b-376e0e654fc4",
     "path": "<Gamepad>/dpad/left",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad;Keyboard&Mouse;Touch",
     "action": "WeaponCycle",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "right",
     "id": "e02e700c-425a-3653-27ad-48595fb44452",
     "path": "<Gamepad>/dpad/right",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad;Keyboard&Mouse;Touch",
     "action": "WeaponCycle",
     "isComposite": false,
     "isPartOfComposite": true
    },
    {
     "name": "",
     "id": "5bca9d51-549b-c5d9-c5b6-8b22db3f0a2b",
     "path": "<Gamepad>/leftShoulder",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "WeaponCycleMobileLeft",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "def7d78a-5231-1d9e-5422-b3c7d268e268",
     "path": "<Gamepad>/rightShoulder",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "WeaponCycleMobileRight",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "bae91581-3162-fc7a-f299-fa7d37227475",
     "path": "<Keyboard>/1",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponSlotA",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "0c21939f-5d9a-bc19-5e53-1dedd27355e6",
     "path": "<Keyboard>/2",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponSlotB",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "b51fff44-b8ae-3fd9-89f0-3f00daad74ec",
     "path": "<Keyboard>/3",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponSlotC",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "0357af02-1b25-8797-22b3-9df277d1e52f",
     "path": "<Keyboard>/4",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponSlotD",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "a6efb8b3-3cfb-76c8-27b8-272068dc53d6",
     "path": "<Keyboard>/5",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponSlotE",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "353b8848-d005-eb3b-6ff4-db95ceb32039",
     "path": "<Keyboard>/6",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "WeaponSlotF",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "e1d50ad0-7691-ce5d-e694-1004a3cf7d4d",
     "path": "<Keyboard>/c",
     "interactions": "",
     "processors": "",
     "groups": "Keyboard&Mouse",
     "action": "Crouch",
     "isComposite": false,
     "isPartOfComposite": false
    },
    {
     "name": "",
     "id": "35fb58f6-6cc3-4226-c16e-5601eb538383",
     "path": "<Gamepad>/buttonEast",
     "interactions": "",
     "processors": "",
     "groups": "Gamepad",
     "action": "Crouch",
     "isComposite": false,
     "isPartOfComposite": false
    }
   ]
  }
 ],
 "controlSchemes": [
  {
   "name": "Keyboard&Mouse",
   "bindingGroup": "Keyboard&Mouse",
   "devices": [
    {
     "devicePath": "<Keyboard>",
     "isOptional": false,
     "isOR": false
    },
    {
     "devicePath": "<Mouse>",
     "isOptional": false,
     "isOR": false
    }
   ]
  },
  {
   "name": "Gamepad",
   "bindingGroup": "Gamepad",
   "devices": [
    {
     "devicePath": "<Gamepad>",
     "isOptional": false,
     "isOR": false
    }
   ]
  },
  {
   "name": "Touch",
   "bindingGroup": "Touch",
   "devices": [
    {
     "devicePath": "<Touchscreen>",
     "isOptional": false,
     "isOR": false
    }
   ]
  },
  {
   "name": "Joystick",
   "bindingGroup": "Joystick",
   "devices": [
    {
     "devicePath": "<Joystick>",
     "isOptional": false,
     "isOR": false
    }
   ]
  },
  {
   "name": "XR",
   "bindingGroup": "XR",
   "devices": [
    {
     "devicePath": "<XRController>",
     "isOptional": false,
     "isOR": false
    }
   ]
  }
 ]
})json";

}  // namespace ZQ::Scripts::Root::Player
