// The entry of the online planner.
import { showPage } from './public_page.js';

showPage(document.getElementById('root'), 'planer', 'Bestattung planen');
